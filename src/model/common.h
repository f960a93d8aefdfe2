// The runs of fields that recur in the records of every section.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/table.h"

namespace vek {

// The most characters in the name of a network, a domain, a node type or an address pool.
inline constexpr std::size_t longest_name = 30;

// A node type of a domain, written `domain.nodetype`.
struct Node {
    std::string domainname, nodetype;

    bool operator==(const Node&) const = default;
};

template <auto... Path>
constexpr auto node_columns(std::size_t width = longest_name) {
    return group(text<Path..., &Node::domainname>("domainname", width),
                 text<Path..., &Node::nodetype>("nodetype", width));
}

// The CONTEXT attributes of a definition, in the order given and empty where there are fewer than three.
struct Contexts {
    std::string context1, context2, context3;

    bool operator==(const Contexts&) const = default;

    bool empty() const { return context1.empty() && context2.empty() && context3.empty(); }
    bool full() const { return !context1.empty() && !context2.empty() && !context3.empty(); }

    // Fills the first empty place, if there is one.
    void add(std::string_view context) {
        for (std::string* place : {&context1, &context2, &context3}) {
            if (!place->empty()) continue;
            *place = context;
            return;
        }
    }
};

template <auto... Path>
constexpr auto context_columns() {
    return group(text<Path..., &Contexts::context1>("context1", 300),
                 text<Path..., &Contexts::context2>("context2", 300),
                 text<Path..., &Contexts::context3>("context3", 300));
}

// One VARIABLE definition.
struct Variable {
    std::string variablename, displayname, variabletype;
    std::string updatestatus;  // the MODE
    int isoptional = 0, minvalue = 0, maxvalue = 0;
    std::string defaultvalue, listname, variablevalue, uniquec;
};

// The key by which an index finds a record that holds a Variable.
template <class Record>
inline constexpr auto variable_name = member<&Record::variable, &Variable::variablename>;

template <auto... Path>
constexpr auto variable_columns(std::size_t name_width) {
    return group(text<Path..., &Variable::variablename>("variablename", name_width),
                 text<Path..., &Variable::displayname>("displayname", 300),
                 text<Path..., &Variable::variabletype>("variabletype", 300),
                 text<Path..., &Variable::updatestatus>("updatestatus", 300),
                 number<Path..., &Variable::isoptional>("isoptional"),
                 number<Path..., &Variable::minvalue>("minvalue"), number<Path..., &Variable::maxvalue>("maxvalue"),
                 text<Path..., &Variable::defaultvalue>("defaultvalue", 300),
                 text<Path..., &Variable::listname>("listname", 300),
                 text<Path..., &Variable::variablevalue>("variablevalue", 300),
                 text<Path..., &Variable::uniquec>("uniquec", 300));
}

}  // namespace vek

template <>
struct std::hash<vek::Node> {
    std::size_t operator()(const vek::Node& node) const {
        return std::hash<std::string>{}(node.domainname) * 31 ^ std::hash<std::string>{}(node.nodetype);
    }
};
