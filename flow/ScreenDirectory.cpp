/*
 * Maps each screen key to the callbacks registered for it and runs them on request. Every lookup
 * goes through Find, so an unknown key and an entry with an empty callback both end quietly.
 */
#include "flow/ScreenDirectory.h"

#include <map>
#include <utility>

namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, ScreenDirectory::Entry, std::less<>>& Entries() {
    static std::map<std::string, ScreenDirectory::Entry, std::less<>> entries;
    return entries;
}

const ScreenDirectory::Entry* Find(std::string_view key) {
    auto it = Entries().find(key);
    return it == Entries().end() ? nullptr : &it->second;
}
} // namespace

// Registering a key again replaces the whole entry; callbacks left empty in the new one are not
// kept from the old.
void ScreenDirectory::Register(std::string_view key, Entry entry) {
    Entries().insert_or_assign(std::string(key), std::move(entry));
}

void ScreenDirectory::Clear() {
    Entries().clear();
}

bool ScreenDirectory::Has(std::string_view key) {
    return Find(key) != nullptr;
}

void ScreenDirectory::Open(std::string_view key) {
    if (const Entry* entry = Find(key); entry && entry->Open)
        entry->Open();
}

void ScreenDirectory::Open(std::string_view key, int argument) {
    const Entry* entry = Find(key);
    if (!entry)
        return;
    // A screen without OpenWith still opens, but the argument is lost.
    if (entry->OpenWith)
        entry->OpenWith(argument);
    else if (entry->Open)
        entry->Open();
}

void ScreenDirectory::Close(std::string_view key) {
    if (const Entry* entry = Find(key); entry && entry->Close)
        entry->Close();
}

EnumUIState ScreenDirectory::State(std::string_view key) {
    const Entry* entry = Find(key);
    return entry && entry->State ? entry->State() : EnumUIState::NotLoaded;
}

// Also true for an unknown key or an entry without a State callback, since both read as NotLoaded.
bool ScreenDirectory::IsIdle(std::string_view key) {
    const EnumUIState state = State(key);
    return state == EnumUIState::Closed || state == EnumUIState::NotLoaded;
}
