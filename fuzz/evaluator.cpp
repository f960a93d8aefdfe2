// Evaluates whatever it is given, split at its first two newlines into prefix, name and expression, in buffers
// of exactly the published sizes, and holds the evaluator to what its header promises.
#include <vek/vekload.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string_view next_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input{reinterpret_cast<const char*>(data), size};
    const std::string prefix{next_line(input)}, name{next_line(input)}, expression{input};

    const auto result = std::make_unique<char[]>(VEK_RESULT_CAPACITY);
    const auto message = std::make_unique<char[]>(VEK_MESSAGE_CAPACITY);
    int status = 1, flag = 1;
    const int returned = C_evaluate_expression(prefix.c_str(), name.c_str(), expression.c_str(), result.get(),
                                               nullptr, &status, message.get(), nullptr, &flag);
    const bool evaluated = returned == 0 && status == 0 && flag == -1;
    const bool failed = returned == VEK_FAILED && status == -1 && flag == 0;
    if (!evaluated && !failed) std::abort();
    if (failed && std::memchr(message.get(), '\0', VEK_MESSAGE_CAPACITY) == nullptr) std::abort();
    return 0;
}
