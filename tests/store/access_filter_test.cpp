/*
 * Checks filter_accesslists, which removes the access lists that belong to a section, together
 * with their entries, from the global lists of the model. What belongs to a section is decided by
 * the usage text. The tests fill the three lists by hand, filter them and look at what is left.
 */
#include "store/access_filter.h"

#include "model/filters.h"
#include "support/fixture.h"

namespace vek {
namespace {

class AccessFilter : public testing::Test {
protected:
    // The lists are global, so rows left behind would reach the next test.
    void TearDown() override { releasememory(); }

    // The usages that outlast a header, among lists that each have an entry of either form.
    static std::string kept_at(Section section) {
        // A test calls this several times, and rows of an earlier call would be counted again.
        releasememory();
        int sequence = 0;
        for (const char* usage : {"route-filter", "Route-filter", "QOS", "QOSPOLICY", "snmp", "distributelist"}) {
            // The three rows share their node and sequence, which ties both entries to this list.
            prdomainaccesslist.append({.node = {"d", "n"}, .sequence = ++sequence, .usage = usage});
            prdomainacllist.append({.node = {"d", "n"}, .sequence = sequence, .type = usage});
            prdomainextacl.append({.node = {"d", "n"}, .sequence = sequence, .type = usage});
        }
        filter_accesslists(section);

        std::string lists, extended, plain;
        for (const auto& list : prdomainaccesslist) lists += list.usage + ' ';
        for (const auto& entry : prdomainacllist) extended += entry.type + ' ';
        for (const auto& entry : prdomainextacl) plain += entry.type + ' ';
        // Entries must go or stay together with their list, and keep its order.
        EXPECT_EQ(extended, lists);
        EXPECT_EQ(plain, lists);
        return lists;
    }
};

// The usage is compared with its case: routing drops route-filter and keeps Route-filter. A
// customer section drops none of these.
TEST_F(AccessFilter, DropsTheListsOfTheSectionWithTheirEntries) {
    EXPECT_EQ(kept_at(Section::routing), "Route-filter QOS QOSPOLICY snmp distributelist ");
    EXPECT_EQ(kept_at(Section::qos), "route-filter Route-filter snmp distributelist ");
    EXPECT_EQ(kept_at(Section::firewall), "route-filter Route-filter QOS QOSPOLICY ");
    EXPECT_EQ(kept_at(Section::customer), "route-filter Route-filter QOS QOSPOLICY snmp distributelist ");
}

// The entry at node type other has no list there and goes, even though the vty list itself is
// kept. IS NULL is emptied in direction and tos but stays in owner.
TEST_F(AccessFilter, TiesEntriesByNodeTypeAndEmptiesTheirNullTexts) {
    prdomainaccesslist.append({.node = {"d", "n"}, .owner = "IS NULL", .direction = "IS NULL", .usage = "vty"});
    prdomainacllist.append({.node = {"d", "other"}});
    prdomainacllist.append({.node = {"d", "n"}, .tos = "IS NULL"});
    filter_accesslists(Section::qos);

    EXPECT_EQ(prdomainaccesslist.front().owner, "IS NULL");
    EXPECT_EQ(prdomainaccesslist.front().direction, "");
    ASSERT_EQ(prdomainacllist.size(), 1);
    EXPECT_EQ(prdomainacllist.front().node.nodetype, "n");
    EXPECT_EQ(prdomainacllist.front().tos, "");
}

}  // namespace
}  // namespace vek
