/*
 * Binds an effect cue to its config row, reading the offset text once on construction and the
 * other values from the row when asked. An unknown id is logged and leaves the row pointer null,
 * and the getters then answer with empty text, zero or Undefined.
 */
#include "battle/animation/EffectInfo.h"

#include <charconv>
#include <string>
#include <string_view>

#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/core/LogModule.h"

namespace {

// The getters return references, so the empty text must be a lasting object rather than a
// temporary.
const std::string NO_TEXT;

// The number at the start of the text (spaces allowed around it); 0 when there is none.
float LeadingNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0;
    // from_chars accepts neither leading spaces nor a plus sign, hence the trimming above. When it
    // fails it leaves value alone, so the result stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

EffectInfo::EffectInfo(int effectID, float effectTime) : _effectID(effectID) {
    _effectTemplate = EffectConfig::GetDataByKey(effectID);
    if (!_effectTemplate) {
        LogModule::Debug(std::to_string(effectID) + " 在配置表为空，检查特效配置表");
        return;
    }
    EffectTime = effectTime;
    const std::string_view offset = _effectTemplate->PositionOffset;
    const size_t comma = offset.find(',');
    // "1.5, -2" gives x 1.5 and y -2. Without a comma the whole text is read as x and y is not set
    // here.
    OffsetPos.x = LeadingNumber(offset.substr(0, comma));
    if (comma != std::string_view::npos)
        OffsetPos.y = LeadingNumber(offset.substr(comma + 1));
}

const std::string& EffectInfo::EffectAsset() const {
    return _effectTemplate ? _effectTemplate->AssetAddress : NO_TEXT;
}

float EffectInfo::LifeTime() const {
    return _effectTemplate ? static_cast<float>(_effectTemplate->Duration) / 1000.0f : 0.0f;
}

EnumEffectPos EffectInfo::EffectPos() const {
    return _effectTemplate ? static_cast<EnumEffectPos>(_effectTemplate->HierachyType)
                           : EnumEffectPos::Undefined;
}

float EffectInfo::OffsetRot() const {
    return _effectTemplate ? _effectTemplate->RotationOffset : 0.0f;
}

const std::string& EffectInfo::FollowAttachName() const {
    return _effectTemplate ? _effectTemplate->FollowBoneName : NO_TEXT;
}
