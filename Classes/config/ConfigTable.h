#pragma once

#include "config/VOBase.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tilewander {

/// Calls `visit` with each object of a table file, in file order. Anything else in the file is skipped.
void forEachTableRow(const std::string& fileName, const std::function<void(const Json::Value&)>& visit);

/// Gives a record class its table, which is read on first use and kept for the process.
/// `Record` names its file in `fileName`, and its key member in `keyName` unless that is "id".
template <typename Record, typename Key = int, typename Base = VOBase>
class ConfigTable : public Base {
public:
    static constexpr const char* keyName = "id";

    /// The record with this key, or null.
    static Record* getByTag(Key key) {
        const auto& byKey = table().byKey;
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second.get();
    }

    /// Every record, in file order.
    static const std::vector<Record*>& all() { return table().inFileOrder; }

    /// The records with keys from `first` to `last` that pass the test, in key order.
    static std::vector<Record*> select(Key first, Key last, const auto& test) {
        std::vector<Record*> records;
        const auto& byKey = table().byKey;
        for (auto entry = byKey.lower_bound(first); entry != byKey.end() && entry->first <= last; ++entry) {
            if (test(*entry->second))
                records.push_back(entry->second.get());
        }
        return records;
    }

    static std::vector<Record*> select(Key first, Key last) {
        return select(first, last, [](const Record&) { return true; });
    }

    /// The first of what select() gives, or null.
    static Record* selectFirst(Key first, Key last, const auto& test) {
        const auto records = select(first, last, test);
        return records.empty() ? nullptr : records.front();
    }

private:
    struct Table {
        std::map<Key, std::unique_ptr<Record>> byKey;
        std::vector<Record*> inFileOrder;

        void add(const Json::Value& row) {
            auto record = std::make_unique<Record>();
            record->initWithValue(row);
            auto& entry = byKey[Key{record->getInt(Record::keyName)}];
            std::erase(inFileOrder, entry.get());
            inFileOrder.push_back(record.get());
            entry = std::move(record);
        }
    };

    static const Table& table() {
        static Table* loaded = nullptr;
        if (!loaded) {
            loaded = new Table;
            forEachTableRow(Record::fileName, [](const Json::Value& row) { loaded->add(row); });
        }
        return *loaded;
    }
};

} // namespace tilewander
