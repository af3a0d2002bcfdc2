#pragma once
#include <cstddef>

// Every threshold and fetch-ahead distance of the collision code, in one place. Each was chosen
// on bench/bench_physics.cpp; the comment names the case that showed it (BM_CrowdedBattleFrame's
// arguments: listeners on every enemy, batched queries). Change one, run that bench before and
// after.
namespace engine::detail::tuning {

// --- When a search builds a grid rather than scanning ---

// A layer's set this small is always scanned: a scan of one or two blocks of bounds beats any
// grid. (CrowdedBattleFrame/0/0: the blocker and trigger layers.)
constexpr int SET_SCAN_SIZE = 8;
// Until this many searches of a changed set are asked at once, it is scanned rather than its grid
// built. (CrowdedBattleFrame/0/1: the contact pass searches each layer for a few listeners.)
constexpr int SET_SCAN_SEARCHES = 8;
// Until this many queries of a mask have been made since its layers changed, the layers are
// searched one by one rather than the mask's own index built. (CrowdedBattleFrame/0/0.)
constexpr int MASK_SCAN_QUERIES = 8;
// How many masks keep an index; the least recently used goes. (CrowdedBattleFrame/0/0, with the
// game's few masks: players', enemies' and projectiles'.)
constexpr size_t MASK_INDEXES = 8;

// --- The uniform grid's layout (UniformGrid::Build) ---

// Cells per axis at most, whatever the spread. (UniformGridTest's far outlier; bench unaffected.)
constexpr int GRID_MAX_CELLS_PER_AXIS = 512;
// Cells at most: this many per box, and never fewer than GRID_MIN_CELLS. (CrowdedBattleFrame/0/1.)
constexpr double GRID_CELLS_PER_BOX = 4.0;
constexpr double GRID_MIN_CELLS = 64.0;
// Each box is inserted grown by this share of a cell on every side, so a query no wider than
// twice it reads one cell. (CrowdedBattleFrame/0/1: a projectile's circle against enemy cells.)
constexpr float GRID_MARGIN = 0.25f;
// The smallest cell, for sets of points. (UniformGridTest.)
constexpr float GRID_MIN_CELL = 1e-3f;

// --- Fetching ahead (the crowd's colliders and transforms are all over the heap) ---

// The sync fetches the proxy this far ahead: its transform's line, and the collider's first
// lines unless its circle is staged. (CrowdedBattleFrame/0/1, sync_contacts_ms.)
constexpr size_t SYNC_AHEAD = 8;
constexpr int SYNC_COLLIDER_LINES = 4;
// A batch's refresh sweep fetches the collider this far ahead, and its transform half as far
// (the collider must be in to find the transform). (CrowdedBattleFrame/0/1, query_ms.)
constexpr size_t BATCH_COLLIDER_AHEAD = 16;
constexpr size_t BATCH_TRANSFORM_AHEAD = 8;
constexpr int BATCH_COLLIDER_LINES = 4;
constexpr int BATCH_TRANSFORM_LINES = 2;
// A batch's cell search finds this many queries' cells ahead and fetches their first blocks.
// (CrowdedBattleFrame/0/1, query_ms.)
constexpr size_t CELL_QUERIES_AHEAD = 4;
constexpr int CELL_BLOCK_LINES = 8;

// --- Small sorts ---

// Hits are usually one or two: fewer than this are sorted by insertion. (CrowdedBattleFrame/0/0.)
constexpr int INSERTION_SORT_MAX = 16;

// --- Forcing a query path, for tests ---

// Which search answers a query. Auto picks by the thresholds above; the others force one path for
// every query, so tests can run each query type through each and compare the answers.
enum class QueryPath {
    Auto,
    Scan,      // every searched layer's set is scanned
    LayerGrid, // every searched layer's set is searched through its own grid
    MaskIndex, // the mask's index answers at once, built if it must be
};
// Set by tests only; the game never changes it.
inline QueryPath forcedQueryPath = QueryPath::Auto;

} // namespace engine::detail::tuning
