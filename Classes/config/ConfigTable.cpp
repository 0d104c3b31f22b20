#include "config/ConfigTable.h"

#include <json/value.h>

namespace tilewander {

void forEachTableRow(const std::string& fileName, const std::function<void(const Json::Value&)>& visit) {
    const Json::Value rows = FileUtil::readJson(fileName);
    if (!rows.isArray())
        return;
    for (const Json::Value& row : rows) {
        if (row.isObject())
            visit(row);
    }
}

} // namespace tilewander
