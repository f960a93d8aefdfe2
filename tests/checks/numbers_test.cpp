#include "checks/numbers.h"

#include "checks/small_model.h"
#include "checks/vendor_values.h"
#include "model/qos.h"

namespace vek {
namespace {

using Numbers = SmallModel;

TEST_F(Numbers, DigitsReferencesAndFunctions) {
    expect_verdicts([&](std::string_view text) { return validate_numberfunction(pe, {}, text); },
                    {
                        {"", ""},
                        {"<VAR(rate)>", ""},
                        {"<VAR(site)>", "attribute  : site"},
                        {"<VAR(label)>", "Invalid Function name : <VAR @"},
                        {"-5", "Invalid Function name : -5"},
                        {"((", "Expression Function name expected"},
                        {"LOOKUP(<VAR(label)>)", ""},
                        {"LOOKUP", "Invalid lookup function"},
                        {"LOOKUP((x)", "unmatched paranthesis"},
                        {"LOOKUP(x)(y)", "Invalid characted after"},
                        {"EVALEXP(sqrt(<VAR(rate)>) / (<VAR(asn)> - <VAR(asn)>))", ""},
                        {"EVALEXP(4*/2)", "Invalid expression: 'EVALEXP(4*/2)' @ 7"},
                    });
    EXPECT_FALSE(g_error);
}

TEST_F(Numbers, AVendorWordDecidesWhatItsParameterMustBe) {
    prmatchruledesclist.append({{.node = pe, .name = "voice", .sequence = 1}});
    const auto check = [&](std::string_view text) {
        const std::size_t equals = text.find('=');
        const char* table = text.starts_with("set-") ? "qosclasspoliceactions" : "qosclassmatchtypes";
        return validatecfgvaltypes(get_vendorspecific_validation("CISCO", table), text.substr(0, equals),
                                   text.substr(equals + 1), pe, {});
    };
    expect_verdicts(check, {
                               {" any\t=", ""},
                               {" ANY=", "Wrong value: ' ANY' "},
                               {"any=x", "'x', should be empty"},
                               {"class-map=voice", ""},
                               {"class-map=video", "match rule 'video'"},
                               {"cos=<site>", "Function name expected"},
                               {"ip dscp=<site>", ""},
                               {"set-qos-transmit=high", "Invalid Function name : high"},
                               {"access-group=10", "WARNING: ACL '10' not defined "},
                           });

    EXPECT_TRUE(report_vendor_verdict(check("access-group=10")));
    EXPECT_FALSE(g_error);
    EXPECT_FALSE(report_vendor_verdict(check("any=x")));
    EXPECT_TRUE(g_error);
}

}  // namespace
}  // namespace vek
