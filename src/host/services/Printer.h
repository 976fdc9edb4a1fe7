#pragma once
#include "host/values/Dispatch.h"
#include <cstdint>
#include <memory>

class QPrinter;

namespace host {

// The printer object: the default printer (or, with none installed, the
// PDF writer, whose DeviceName says so) with its settings reachable by
// name. A value the printer cannot take raises error 380 and changes nothing.
class Printer : public Dispatch {
public:
    explicit Printer(std::shared_ptr<QPrinter> device = {});
    ~Printer() override;

    // The one the program prints with.
    static std::shared_ptr<Printer> instance();

    std::int16_t Copies() const;
    void setCopies(std::int16_t copies);
    std::int16_t Orientation() const; // 1 portrait, 2 landscape
    void setOrientation(std::int16_t orientation);
    std::int16_t PaperSize() const; // the Windows paper code
    void setPaperSize(std::int16_t code);
    std::int16_t PrintQuality() const; // dots per inch, or -1 draft .. -4 high
    void setPrintQuality(std::int16_t quality);
    QString DeviceName() const;
    QString DriverName() const;
    QString Port() const;
    // The device context, made on first use and kept for the object's life.
    std::int32_t hDC();
    // The paper's size in twips, as oriented.
    double Width() const;
    double Height() const;

    QPrinter& device() const { return *mDevice; }
    const PropertyTableBase* propertyTable() const override;

private:
    std::shared_ptr<QPrinter> mDevice;
    std::int32_t mDC = 0;
};

} // namespace host
