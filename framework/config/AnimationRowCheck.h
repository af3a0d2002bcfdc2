#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"

namespace engine {
class SkeletonData;
}

// The animation and effect rows beyond their columns' types:
// - an animation row's track is 0, 1 or 2, and its Effect/EffectTime and Sound/SoundTime lists
//   pair up item for item (the controller drops every cue of a kind whose lists differ);
// - an animation row's AnimationName is an animation of every skeleton that plays it;
// - an effect row's address, once it resolves, is an object template (effects are pooled scene
//   objects). Whether it resolves at all is the address rules' check.
//
// A row does not say its skeleton; the rows that play it do. A role row plays its animation
// columns on the skeleton of its GameSpine template, a tentacle row on that of its AssetAddress
// template, an enemy row on that of its Address template; each also plays, on the same skeleton,
// the AnimationID of every skill it names, and every row reached from those by NextAnimation. A
// template's skeletons are those its SkeletonAnimation components name; a row played by a
// template with several passes when one of them has the animation. When the template does not
// exist yet, the skeleton of the same name under Skeletons/ stands in for it, so the rows can be
// held to the skeleton before the template is made; with neither there is nothing to hold them to.
class AnimationRowCheck {
public:
    using TableLookup = std::function<const BaseConfig*(std::string_view tableName)>;

    AnimationRowCheck(std::string contentDir, TableLookup tables);

    void Run(std::vector<engine::Problem>& errors);

private:
    struct User {
        const BaseConfig* table;
        size_t row;
        std::string field;
    };

    void CheckTracksAndCueLists(std::vector<engine::Problem>& errors) const;
    void CheckAnimationNames(std::vector<engine::Problem>& errors);
    void CheckEffectTemplates(std::vector<engine::Problem>& errors) const;
    void CheckChain(int animationID, const User& user, const std::vector<std::string>& skeletons,
                    std::vector<engine::Problem>& errors);
    const std::vector<std::string>& SkeletonsOf(std::string_view address);
    const engine::SkeletonData* Skeleton(const std::string& file);

    std::string _contentDir;
    TableLookup _tables;
    const BaseConfig* _animations = nullptr;
    std::map<int, size_t> _animationRows; // key -> row
    std::map<std::string, std::vector<std::string>, std::less<>> _templateSkeletons;
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> _skeletonFiles;
    std::set<std::pair<size_t, std::string>> _reported; // animation row, skeleton file
};
