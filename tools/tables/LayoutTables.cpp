/*
 * Checks two tables of screen points and one of settings, and turns each into an XML file under a
 * fixed path. compileLayout passes a point table to points together with the names it must
 * contain, then emits the records that come back. A row that breaks a rule throws, so nothing is
 * emitted for its table.
 */
#include "tools/tables/Compilation.h"

namespace packer {
namespace {

constexpr int kFrontRowX = 290;       // Where the tutorial cuts its holes.
constexpr int kClearOfLeaderX = 227;  // Half a card beyond the leader's right edge.

// A missing point has no row of its own, so the error is reported at the last row. The two number
// calls whose results are dropped are range checks: a battle point must have x exactly 290, a
// leader's point at least 227.
XmlWriter points(const std::vector<Row>& rows, std::initializer_list<std::string> needed) {
    for (const auto& name : needed) {
        rows.back().require(std::ranges::any_of(rows, [&](const Row& row) { return row["name"] == name; }),
                            "the point " + name + " is missing");
    }
    XmlWriter xml;
    for (const auto& row : rows) {
        if (isOneOf(row["name"], {"myBattle", "hisBattle"}))
            row.number("x", kFrontRowX, kFrontRowX);
        if (isOneOf(row["name"], {"myLead", "hisLead"}))
            row.number("x", kClearOfLeaderX);
        xml.add("Point", {{"Name", row["name"]},
                          {"width", row.number("width")},
                          {"height", row.number("height")},
                          {"positionX", row.number("x")},
                          {"positionY", row.number("y")}});
    }
    return xml;
}

}  // namespace

void compileLayout(Compilation& compilation) {
    const auto& source = compilation.source;
    compilation.emit("procedureDate/battleUi.xml",
                     points(source["battle points"], {"myLead", "myBattle", "hisLead", "hisBattle", "pChoose"}));
    compilation.emit("procedureDate/battleUiManage.xml", points(source["team points"], {"pBattle1", "pCell"}));

    XmlWriter config;
    for (const auto& row : source["config"])
        config.add("Item", {{"key", row["key"]}, {"CardManageTableViewSpeed", row.number("list speed")}});
    compilation.emit("procedureDate/Config.xml", config);
}

}  // namespace packer
