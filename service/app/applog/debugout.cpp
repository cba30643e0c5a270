/*
 * Gives the dump templates their readable type names and frames the finished lines with a title.
 */
#include "service/app/applog/debugout.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "service/utils/plainline.h"

namespace applog::detail {

std::string typeName(const std::type_info& type)
{
    // The demangled name would be the long `basic_string` template form.
    if (type == typeid(std::string)) {
        return "std::string";
    }
    int status = 0;
    // `__cxa_demangle` allocates with `malloc`, hence `std::free` as the deleter. On failure the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

void writeBlock(const std::string& title, const std::vector<std::string>& lines)
{
    std::vector<std::string> block = {"", "============================= " + title + " start ============================="};
    block.insert(block.end(), lines.begin(), lines.end());
    block.push_back("============================= " + title + " end ===============================");
    block.push_back("");
    // One call for the whole block keeps its lines together.
    utils::PlainLines(block);
}

}  // namespace applog::detail
