#include "host/values/PropertyTable.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

// A class with one property of each way a row can be built: a plain
// forwarding one, one whose new instances start in the field, one loaded
// without its setter, and a field persisted under another name.
class Gauge : public host::Dispatch {
public:
    std::int16_t Level() const { return mLevel; }
    void setLevel(std::int16_t v)
    {
        ++setterCalls;
        mLevel = v;
    }
    QString Label() const { return mLabel; }
    void setLabel(const QString& v)
    {
        ++setterCalls;
        mLabel = v;
    }
    void setScale(std::int32_t v)
    {
        ++setterCalls;
        mScale = v;
    }

    const host::PropertyTableBase* propertyTable() const override
    {
        using host::forward;
        static const host::PropertyTable<Gauge> table{
            forward("Level", &Gauge::Level, &Gauge::setLevel, std::int16_t(3)).startingIn(&Gauge::mLevel),
            forward("Label", &Gauge::Label, &Gauge::setLabel, "none").storing([](Gauge& g, const host::Variant& v) {
                g.mLabel = "stored " + v.toString();
            }),
            host::fieldRow("Scale", &Gauge::mScale, &Gauge::setScale, 10).persistedAs("GaugeScale"),
        };
        return &table;
    }

    int setterCalls = 0;

private:
    std::int16_t mLevel = 0;
    QString mLabel;
    std::int32_t mScale = 0;
};

std::optional<int> errorOf(Gauge& g, const char* name, const host::Variant& value)
{
    try {
        g.lateSet(name, value);
    } catch (const host::VbError& e) {
        return e.number();
    }
    return std::nullopt;
}

} // namespace

TEST(PropertyRows, AForwardingRowConvertsAsItsSetterAndPersistsUnderItsName)
{
    Gauge g;
    EXPECT_EQ(errorOf(g, "Level", "12"), std::nullopt);
    EXPECT_EQ(g.lateGet("level").toInt16(), 12);
    EXPECT_EQ(errorOf(g, "Level", 40000), host::vberr::Overflow);
    EXPECT_EQ(errorOf(g, "Level", "abc"), host::vberr::TypeMismatch);
    EXPECT_EQ(g.Level(), 12);
    EXPECT_EQ(g.setterCalls, 1);
    g.lateSet("Label", "none");

    host::PropertyBag bag;
    g.propertyTable()->write(g, bag);
    EXPECT_EQ(bag.ReadProperty("Level").toInt16(), 12);
    EXPECT_FALSE(bag.contains("Label")); // equal to its default
    EXPECT_FALSE(bag.contains("Scale"));
    EXPECT_TRUE(bag.contains("GaugeScale"));
    EXPECT_EQ(g.propertyTable()->entryOf("Scale"), "GaugeScale");
}

TEST(PropertyRows, LoadingAndANewInstanceUseTheRowsOwnWays)
{
    Gauge loaded;
    host::PropertyBag bag;
    bag.WriteProperty("GaugeScale", 7);
    loaded.propertyTable()->read(loaded, bag);
    EXPECT_EQ(loaded.Level(), 3);             // through the setter, from the default
    EXPECT_EQ(loaded.Label(), "stored none"); // `storing` instead of the setter
    EXPECT_EQ(loaded.lateGet("Scale").toInt32(), 7);
    EXPECT_EQ(loaded.setterCalls, 1);

    Gauge fresh;
    fresh.propertyTable()->initialise(fresh);
    EXPECT_EQ(fresh.Level(), 3);
    EXPECT_EQ(fresh.setterCalls, 0);
}
