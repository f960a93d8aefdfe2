// A model filled in directly, for testing checks without a description:
//
//     CORE.P --backbone(1)-- CORE.PE --access(2), backup(3)-- EDGE.CE          EDGE.LONE
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/network.h"

namespace vek {

class SmallModel : public testing::Test {
protected:
    const Node p{"CORE", "P"}, pe{"CORE", "PE"}, ce{"EDGE", "CE"}, lone{"EDGE", "LONE"};

    static Variable variable(const char* name, const char* type, const char* listname = "") {
        return {.variablename = name, .variabletype = type, .listname = listname};
    }

    static void connect(int number, const std::string& name, const Node& a, const Node& b) {
        prdomainconntypes.append({number, name});
        for (const Node& node : {a, b}) prdomainfixedconn.append({number, node});
    }

    struct Case {
        std::string_view text, message;  // a part of the message; none for a text that passes
    };

    static void expect_verdicts(auto&& check, std::initializer_list<Case> cases) {
        for (const auto& [text, message] : cases) {
            const std::string found = check(text).message;
            if (message.empty()) {
                EXPECT_EQ(found, "") << text;
            } else {
                EXPECT_THAT(found, testing::HasSubstr(std::string{message})) << text;
            }
        }
    }

    void SetUp() override {
        Line = 7;
        for (const char* name : {"CORE", "EDGE"}) prdomains.append({name});
        for (const Node& node : {p, pe, ce, lone}) prdomainnodes.append({.node = node, .maxnode = 2});
        connect(1, "backbone", p, pe);
        connect(2, "access", pe, ce);
        connect(3, "backup", pe, ce);

        prnetworkvars.append({1, "asn", "NUMBER"});
        prdomainvariables.append({"CORE", 1, variable("label", "NUMBER")});
        prdomainnodevars.append({pe, 1, variable("label", "STRING")});
        prdomainnodevars.append({pe, 2, variable("rate", "RANGE")});
        prdomainnodevars.append({ce, 1, variable("site", "NUMBER")});
        prdomainconnvars.append({2, 1, variable("vlan", "NUMBER")});
        prdomainconnvars.append({3, 1, variable("vlan", "STRING")});
        prdomainconnvars.append({3, 2, variable("rate", "BOOLEAN")});

        prservicetypenames.append({"VPN", "Private"});
        prservicetypes.append({"VPN", "server"});
        prcustconntypes.append({"VPN", "gold"});
    }

    void TearDown() override {
        releasememory();
        g_error = false;
    }
};

}  // namespace vek
