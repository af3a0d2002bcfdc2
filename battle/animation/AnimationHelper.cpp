/*
 * Works out which effects and sounds a chain of animation rows needs and registers them for
 * loading. Chain follows NextAnimation from the given row, EffectAddresses and SoundIDs read the
 * cue lists of the rows it returns, and PreloadResource passes their results to the loaders. No
 * state is kept between calls.
 */
#include "battle/animation/AnimationHelper.h"

#include <algorithm>

#include "battle/animation/AnimationCueList.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/assets/LoadRequest.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/sound/SoundModule.h"

namespace {

// Every row of the chain from a row, once each.
std::vector<const AnimationTemplate*> Chain(int animationId) {
    std::vector<const AnimationTemplate*> rows;
    // The search through the rows already taken ends a looping chain: if 1 leads to 2 and 2 back
    // to 1, the result is rows 1 and 2. An unknown id also ends it, so an unknown first id gives
    // an empty list.
    for (const AnimationTemplate* row = AnimationConfig::GetDataByKey(animationId);
         row && std::find(rows.begin(), rows.end(), row) == rows.end();
         row = row->NextAnimation != 0 ? AnimationConfig::GetDataByKey(row->NextAnimation) : nullptr)
        rows.push_back(row);
    return rows;
}

template <class T> void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

void AnimationHelper::PreloadResource(int animationId) {
    for (std::string& address : EffectAddresses(animationId))
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(std::move(address), EnumResourceType::GameObject));
    for (const int sound : SoundIDs(animationId))
        SoundModule::RegisterToLoad(sound);
}

std::vector<std::string> AnimationHelper::EffectAddresses(int animationId) {
    std::vector<std::string> addresses;
    for (const AnimationTemplate* row : Chain(animationId)) {
        AnimationCueList effects(row->Effect);
        int effectID = 0;
        while (effects.Next(effectID)) {
            // An effect id without a row, or with an empty address, is left out, so callers get
            // only addresses that name something.
            const EffectTemplate* effect = EffectConfig::GetDataByKey(effectID);
            if (effect && !effect->AssetAddress.empty())
                AddOnce(addresses, effect->AssetAddress);
        }
    }
    return addresses;
}

std::vector<int> AnimationHelper::SoundIDs(int animationId) {
    std::vector<int> ids;
    for (const AnimationTemplate* row : Chain(animationId)) {
        AnimationCueList sounds(row->Sound);
        int soundID = 0;
        while (sounds.Next(soundID))
            AddOnce(ids, soundID);
    }
    return ids;
}
