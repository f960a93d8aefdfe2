#include "model/record_list.h"

namespace vek {
namespace {

std::vector<AnyList*>& all_lists() {
    static std::vector<AnyList*> lists;
    return lists;
}

}  // namespace

AnyList::AnyList() { all_lists().push_back(this); }

void AnyList::reset_derived() {
    for (Derived* derived : derived_) derived->reset();
    derived_.clear();
}

void releasememory() {
    for (AnyList* list : all_lists()) list->clear();
}

std::optional<std::string> find_overlong_text() {
    for (AnyList* list : all_lists()) {
        if (auto found = list->check_widths()) return found;
    }
    return std::nullopt;
}

}  // namespace vek
