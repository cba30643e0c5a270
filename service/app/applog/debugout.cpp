#include "service/app/applog/debugout.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "multimedia/base/linewriter.h"

namespace applog::detail {

std::string typeName(const std::type_info& type)
{
    if (type == typeid(std::string)) {
        return "std::string";
    }
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

void writeBlock(const std::string& title, const std::vector<std::string>& lines)
{
    std::string block = "\n============================= " + title + " start =============================\n";
    for (const std::string& line : lines) {
        block += line + "\n";
    }
    block += "============================= " + title + " end ===============================\n";
    // One write for the whole block, so no event line lands inside it.
    multimedia::LineWriter::instance().writeLine(block);
}

}  // namespace applog::detail
