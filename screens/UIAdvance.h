#pragma once
#include <memory>

class TipsManager;

// The UI services the screens share: the tips service.
class UIAdvance {
public:
    UIAdvance();
    ~UIAdvance();
    UIAdvance(const UIAdvance&) = delete;
    UIAdvance& operator=(const UIAdvance&) = delete;

    TipsManager* Tips() const { return _tipsMgr.get(); }

private:
    std::unique_ptr<TipsManager> _tipsMgr;
};
