#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers drawn in list order (earlier names are further back).
// "Default" is always present; it stands first unless the list places it.
class SortingLayers {
public:
    static void SetOrder(const std::vector<std::string>& names);
    static const std::vector<std::string>& Order() { return _names; }
    // Position in the order; an unknown name logs a warning once and sorts as "Default".
    static int IndexOf(std::string_view name);
    // Changes whenever the order is set, so cached indexes know to look again.
    static int Version() { return _version; }

private:
    static inline std::vector<std::string> _names{"Default"};
    static inline std::vector<std::string> _warned;
    static inline int _version = 1;
};

} // namespace engine
