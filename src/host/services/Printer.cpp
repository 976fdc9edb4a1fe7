#include "host/services/Printer.h"
#include "host/values/PropertyTable.h"
#include "platform/CommDlgAnsi.h"
#include "platform/DeviceContext.h"
#include "platform/PrinterSettings.h"
#include <QPrinter>

namespace host {

Printer::Printer(std::shared_ptr<QPrinter> device)
    : mDevice(device ? std::move(device) : platform::printerNamed({})) { }

Printer::~Printer()
{
    if (mDC)
        platform::DeleteDC(mDC);
}

std::shared_ptr<Printer> Printer::instance()
{
    // Never destroyed, like the device it prints on: nothing may print
    // after the application object is gone.
    static const auto* printer = new std::shared_ptr<Printer>(std::make_shared<Printer>());
    return *printer;
}

std::int16_t Printer::Copies() const
{
    return std::int16_t(mDevice->copyCount());
}

void Printer::setCopies(std::int16_t copies)
{
    if (copies < 1)
        throw VbError::invalidPropertyValue();
    mDevice->setCopyCount(copies);
}

std::int16_t Printer::Orientation() const
{
    return mDevice->pageLayout().orientation() == QPageLayout::Landscape ? platform::DMORIENT_LANDSCAPE
                                                                         : platform::DMORIENT_PORTRAIT;
}

void Printer::setOrientation(std::int16_t orientation)
{
    if (orientation != platform::DMORIENT_PORTRAIT && orientation != platform::DMORIENT_LANDSCAPE)
        throw VbError::invalidPropertyValue();
    mDevice->setPageOrientation(orientation == platform::DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
}

std::int16_t Printer::PaperSize() const
{
    return platform::paperCodeOf(*mDevice);
}

void Printer::setPaperSize(std::int16_t code)
{
    if (!platform::setPaperCode(*mDevice, code))
        throw VbError::invalidPropertyValue();
}

std::int16_t Printer::PrintQuality() const
{
    return std::int16_t(mDevice->resolution());
}

void Printer::setPrintQuality(std::int16_t quality)
{
    if (!platform::setPrintQuality(*mDevice, quality))
        throw VbError::invalidPropertyValue();
}

QString Printer::DeviceName() const
{
    return platform::printerNameOf(*mDevice);
}
QString Printer::DriverName() const
{
    return platform::fromAnsi(platform::devNamesOf(*mDevice).driver);
}
QString Printer::Port() const
{
    return platform::fromAnsi(platform::devNamesOf(*mDevice).output);
}

std::int32_t Printer::hDC()
{
    if (!mDC)
        mDC = platform::CreatePrinterDC(mDevice);
    return mDC;
}

double Printer::Width() const
{
    return mDevice->pageLayout().fullRect(QPageLayout::Inch).width() * 1440;
}
double Printer::Height() const
{
    return mDevice->pageLayout().fullRect(QPageLayout::Inch).height() * 1440;
}

const PropertyTableBase* Printer::propertyTable() const
{
    using R = PropertyRow<Printer>;
    static const PropertyTable<Printer> table{
        R{"Copies",
          {},
          [](const Printer& p) { return Variant(p.Copies()); },
          [](Printer& p, const Variant& v) { p.setCopies(v.toInt16()); }},
        R{"Orientation",
          {},
          [](const Printer& p) { return Variant(p.Orientation()); },
          [](Printer& p, const Variant& v) { p.setOrientation(v.toInt16()); }},
        R{"PaperSize",
          {},
          [](const Printer& p) { return Variant(p.PaperSize()); },
          [](Printer& p, const Variant& v) { p.setPaperSize(v.toInt16()); }},
        R{"PrintQuality",
          {},
          [](const Printer& p) { return Variant(p.PrintQuality()); },
          [](Printer& p, const Variant& v) { p.setPrintQuality(v.toInt16()); }},
        R{"DeviceName", {}, [](const Printer& p) { return Variant(p.DeviceName()); }, {}},
        R{"DriverName", {}, [](const Printer& p) { return Variant(p.DriverName()); }, {}},
        R{"Port", {}, [](const Printer& p) { return Variant(p.Port()); }, {}},
        R{"hDC", {}, [](const Printer& p) { return Variant(const_cast<Printer&>(p).hDC()); }, {}},
        R{"Width", {}, [](const Printer& p) { return Variant(p.Width()); }, {}},
        R{"Height", {}, [](const Printer& p) { return Variant(p.Height()); }, {}},
    };
    return &table;
}

} // namespace host
