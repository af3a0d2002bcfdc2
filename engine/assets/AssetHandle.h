#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AssetStatus { None, Loading, Succeeded, Failed };

// One load of one address for one kind, shared by every handle that asked for it.
struct AssetEntry {
    std::string address;
    std::string kind;
    std::string path;
    AssetStatus status = AssetStatus::Loading;
    std::string error;
    std::shared_ptr<void> result;
    int refs = 0;
    std::vector<std::function<void()>> completions;
};

class AssetStore;

// What a load returns: status, result, a completion callback and a counted release.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetEntry> entry) : _entry(std::move(entry)) {}

    bool Valid() const { return _entry != nullptr; }
    bool IsDone() const { return !_entry || _entry->status == AssetStatus::Succeeded || _entry->status == AssetStatus::Failed; }
    AssetStatus Status() const { return _entry ? _entry->status : AssetStatus::None; }
    bool Succeeded() const { return Status() == AssetStatus::Succeeded; }
    const std::string& Error() const { static const std::string none; return _entry ? _entry->error : none; }
    const std::string& Address() const { static const std::string none; return _entry ? _entry->address : none; }
    std::shared_ptr<T> Result() const {
        return _entry && _entry->status == AssetStatus::Succeeded ? std::static_pointer_cast<T>(_entry->result) : nullptr;
    }
    // Runs on the main thread when the load completes (at once if it already has).
    void OnCompleted(std::function<void(const AssetHandle&)> callback) const {
        if (!_entry) return;
        if (IsDone()) {
            callback(*this);
            return;
        }
        AssetHandle self = *this;
        _entry->completions.push_back([self, cb = std::move(callback)] { cb(self); });
    }
    const std::shared_ptr<AssetEntry>& Entry() const { return _entry; }

private:
    std::shared_ptr<AssetEntry> _entry;
};

} // namespace engine
