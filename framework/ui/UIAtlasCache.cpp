/*
 * Loads sprite atlases through the asset store and keeps the finished ones in a single map keyed
 * by atlas type, which the static methods share. A load is requested only while the map has no
 * entry for the type; its completion stores the atlas and then releases the handle, so the map's
 * shared pointer keeps the atlas alive. Images waiting for a load are held by engine::Ref and
 * checked again when it ends. SetTexture goes round the map and loads a single picture by its
 * address.
 */
#include "framework/ui/UIAtlasCache.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/core/LogModule.h"
#include "framework/input/ImageExtensions.h"
#include "framework/ui/SpriteAtlas.h"

namespace {

// The atlas kind is registered before each load because the store needs it to read a SpriteAtlas.
// Without a store the handle is a default one, which callers test with Valid().
engine::AssetHandle<SpriteAtlas> RequestAtlas(UIAtlasCache::AtlasType type) {
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store)
        return {};
    SpriteAtlas::RegisterAssetKind(*store);
    return store->LoadAsync<SpriteAtlas>(UIAtlasCache::AtlasName(type));
}

// The store is looked up again, since a completion can run later than its request and the store
// may be gone by then.
void Drop(const engine::AssetHandle<SpriteAtlas>& handle) {
    if (engine::AssetStore* store = engine::AssetStore::Instance())
        store->Release(handle);
}

} // namespace

// A function-local static is built on first use, so calls made during static initialisation of
// other sources find a ready map.
std::map<UIAtlasCache::AtlasType, std::shared_ptr<SpriteAtlas>>& UIAtlasCache::Atlas() {
    static std::map<AtlasType, std::shared_ptr<SpriteAtlas>> atlas;
    return atlas;
}

const char* UIAtlasCache::AtlasName(AtlasType type) {
    switch (type) {
    case AtlasType::Game:
        return "Game";
    case AtlasType::Weapon:
        return "Weapon";
    case AtlasType::Role:
        return "Role";
    }
    return "";
}

void UIAtlasCache::ReportMissing(AtlasType type) {
    LogModule::Error(std::string("ATLAS ") + AtlasName(type) + " is not exist, please check ");
}

void UIAtlasCache::LoadAtlas(AtlasType type) {
    if (IsLoaded(type))
        return;
    engine::AssetHandle<SpriteAtlas> handle = RequestAtlas(type);
    if (!handle.Valid()) {
        ReportMissing(type);
        return;
    }
    handle.OnCompleted([type](const engine::AssetHandle<SpriteAtlas>& done) {
        // An empty result is never put in the map, so IsLoaded stays false after a failure and the
        // next call requests the atlas again.
        if (auto atlas = done.Result()) {
            Atlas()[type] = std::move(atlas);
        } else {
            ReportMissing(type);
        }
        // The cache keeps the atlas; a failed load must not stay cached either.
        Drop(done);
    });
}

void UIAtlasCache::InitializeAtlas() {
    LoadAtlas(AtlasType::Game);
}

bool UIAtlasCache::IsLoaded(AtlasType type) {
    return Atlas().find(type) != Atlas().end();
}

std::shared_ptr<engine::Sprite> UIAtlasCache::GetSprite(AtlasType type, std::string_view name) {
    // Entries are stored only from a non-empty result, so a found one can be used without a null
    // check.
    auto it = Atlas().find(type);
    return it == Atlas().end() ? nullptr : it->second->GetSprite(name);
}

void UIAtlasCache::SetSprite(engine::Image* imgComponent, AtlasType type, std::string name,
                             Callback callback) {
    auto show = [type](engine::Image* image, const std::string& spriteName) {
        if (!image)
            return;
        image->SetSprite(GetSprite(type, spriteName));
        ImageExtensions::SetAlpha(image, 1);
    };
    if (IsLoaded(type)) {
        show(imgComponent, name);
        if (callback)
            callback();
        return;
    }
    ImageExtensions::SetAlpha(imgComponent, 0);
    engine::AssetHandle<SpriteAtlas> handle = RequestAtlas(type);
    // The Ref lets the completion find out whether the image still exists; a raw pointer could not
    // tell.
    engine::Ref<engine::Image> image = imgComponent;
    auto finish = [type, image, name = std::move(name), callback = std::move(callback),
                   show](const engine::AssetHandle<SpriteAtlas>& done) {
        if (auto atlas = done.Result()) {
            // The atlas goes into the map before show runs, because show finds the sprite through
            // GetSprite, which reads the map.
            Atlas()[type] = std::move(atlas);
            show(image.Get(), name);
        } else {
            ReportMissing(type);
        }
        Drop(done);
        // Whoever waits for the picture must not wait for ever.
        if (callback)
            callback();
    };
    // An invalid handle is finished at once by hand, so the caller's callback still runs.
    if (!handle.Valid()) {
        finish(handle);
        return;
    }
    handle.OnCompleted(std::move(finish));
}

void UIAtlasCache::SetTexture(engine::RawImage* rawImageComponent, const std::string& name, bool setNative) {
    if (!rawImageComponent)
        return;
    ImageExtensions::SetAlpha(rawImageComponent, 0);
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store)
        return;
    engine::Ref<engine::RawImage> image = rawImageComponent;
    store->LoadAsync<engine::Sprite>(name).OnCompleted(
        [image, setNative](const engine::AssetHandle<engine::Sprite>& done) {
            // This shared pointer keeps the picture alive past the release below.
            std::shared_ptr<engine::Sprite> picture = done.Result();
            // The raw image holds the texture itself; the load need not stay.
            if (engine::AssetStore* s = engine::AssetStore::Instance())
                s->Release(done);
            engine::RawImage* target = image.Get();
            if (!target || !picture || !picture->texture)
                return;
            target->SetTexture(picture->texture);
            ImageExtensions::SetAlpha(target, 1);
            if (setNative)
                target->SetNativeSize();
        });
}

void UIAtlasCache::Clear() {
    Atlas().clear();
}
