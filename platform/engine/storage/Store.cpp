/*
 * Holds each value as text in one map, converting numbers and flags on the way in and out. Setters
 * only mark the map as changed; commit() encodes it for StoreFile once a flush has been asked for
 * as well. A successful open() replaces the whole map with what it loads, so values set earlier
 * are gone.
 */
#include "engine/storage/Store.h"

#include "engine/base/Immortal.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreFormat.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace engine {
namespace {

template <class Number>
Number numberIn(const Store::Values& values, std::string_view key, Number fallback) {
    // from_chars leaves `fallback` untouched when the text does not start with a number or the
    // number does not fit the type, so such a value reads like a missing key. Text after the
    // number is ignored: "12x" gives 12.
    if (const auto found = values.find(key); found != values.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), fallback);
    return fallback;
}

} // namespace

Store& Store::instance() {
    return immortal<Store>();
}

Store::Store() = default;

Store::~Store() {
    close();
}

std::optional<std::string> Store::open(const std::filesystem::path& folder) {
    close();
    try {
        file_ = std::make_unique<StoreFile>(folder);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    values_ = file_->load();
    changed_ = false;
    return std::nullopt;
}

void Store::close() {
    sync();
    file_.reset();
}

int Store::getInt(std::string_view key, int fallback) const {
    return numberIn(values_, key, fallback);
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto found = values_.find(key);
    // A stored text other than "true" reads as false, even when the fallback is true.
    return found == values_.end() ? fallback : found->second == "true";
}

float Store::getFloat(std::string_view key, float fallback) const {
    return numberIn(values_, key, fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Store::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Store::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Store::setFloat(std::string_view key, float value) {
    setString(key, fmt::format("{}", value));
}

void Store::setString(std::string_view key, std::string_view value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value)
        return;
    values_[std::string(key)] = value;
    changed_ = true;
}

void Store::commit() {
    // The flush mark is tested first, so a frame without a flush keeps the changed mark for a
    // later one.
    if (std::exchange(flushWanted_, false) && std::exchange(changed_, false) && file_)
        file_->save(encodeStore(values_));
}

void Store::sync() {
    flush();
    commit();
    // Waits even when nothing was committed, because that gives an earlier failed save another
    // try.
    if (file_)
        file_->wait();
}

} // namespace engine
