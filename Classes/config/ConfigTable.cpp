#include "config/ConfigTable.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <json/value.h>

namespace tilewander {

void forEachTableRow(const std::string& fileName, const std::function<void(const Json::Value&)>& visit) {
    const Json::Value rows = FileUtil::readJson(fileName);
    if (!rows.isArray()) {
        // A table that the data lacks is empty; one that is there but cannot be read is damaged data.
        if (engine::files::exists(fileName))
            log::fault("The table {} is damaged: it is not a list of rows", fileName);
        return;
    }
    for (const Json::Value& row : rows) {
        if (row.isObject())
            visit(row);
    }
}

} // namespace tilewander
