#include "shell/SubsystemServices.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two services of subsystems the shell does not know.
struct Wait {
    int ms = 3000;
};
using Maker = std::function<QString()>;

TEST(SubsystemServices, EachTypeKeepsItsOwnServiceAndAnUnsetOneIsTheDefault)
{
    SubsystemServices services;
    EXPECT_EQ(services.get<Wait>().ms, 3000);
    EXPECT_FALSE(services.get<Maker>());

    services.set(Wait{200});
    services.set(Maker([] { return QStringLiteral("made"); }));
    EXPECT_EQ(services.get<Wait>().ms, 200);
    ASSERT_TRUE(services.get<Maker>());
    EXPECT_EQ(services.get<Maker>()(), QStringLiteral("made"));

    services.set(Wait{50});
    EXPECT_EQ(services.get<Wait>().ms, 50) << "set again, the new value replaces the old";
    services.set(Maker{});
    EXPECT_FALSE(services.get<Maker>()) << "an empty service set stays empty";
    EXPECT_EQ(services.get<Wait>().ms, 50);
}

} // namespace
