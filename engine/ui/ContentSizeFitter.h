#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RectF.h"

namespace engine {

class RectTransform;

enum class EnumFitMode { Undefined = 0, Unconstrained, MinSize, PreferredSize };

// Sizes its rect to what the content asks for (a layout group's children, or a text or image)
// on each axis it fits, before the rect is laid out.
//
// Template fields: horizontalFit, verticalFit ("unconstrained" | "minSize" | "preferredSize").
class ContentSizeFitter : public Component {
public:
    static constexpr const char* TYPE = "ContentSizeFitter";

    EnumFitMode HorizontalFit() const { return _horizontal; }
    EnumFitMode VerticalFit() const { return _vertical; }
    void SetFit(EnumFitMode horizontal, EnumFitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    // Sets the rect's size for the parent rect (the layout calls it).
    void Fit(RectTransform& rt, const RectF& parentRect);

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    EnumFitMode _horizontal = EnumFitMode::Unconstrained;
    EnumFitMode _vertical = EnumFitMode::Unconstrained;
    Ref<RectTransform> _rect;
};

} // namespace engine
