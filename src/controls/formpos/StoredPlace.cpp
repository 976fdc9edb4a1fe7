#include "controls/formpos/StoredPlace.h"
#include "host/files/SettingsStore.h"
#include "host/forms/Form.h"
#include "host/services/App.h"
#include "host/values/Variant.h"
#include "host/values/VbError.h"
#include <cfloat>
#include <cmath>

namespace controls {

StoredPlace::StoredPlace(QString section) : mSection(std::move(section)) { }

int StoredPlace::WindowState() const
{
    const QString text = host::GetSetting(host::App::Title(), mSection, QStringLiteral("WindowState"), "0");
    try {
        const int state = host::Variant(text).toInt16();
        if (state == host::vb::Normal || state == host::vb::Minimized || state == host::vb::Maximized)
            return state;
    } catch (const host::VbError&) {
    }
    return host::vb::Normal;
}

double StoredPlace::Number(const QString& key, double fallback) const
{
    const QString text = host::GetSetting(host::App::Title(), mSection, key, host::Variant(fallback).toString());
    try {
        const double d = host::Variant(text).toDouble();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX)
            return double(float(d));
    } catch (const host::VbError&) {
    }
    return fallback;
}

void StoredPlace::Store(const QString& key, double value)
{
    host::SaveSetting(host::App::Title(), mSection, key, host::Variant(value).toString());
}

} // namespace controls
