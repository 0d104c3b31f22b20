#pragma once

// Training a skill straight from its own screen, for books of the skill and coins.
namespace tilewander::rules {

struct TrainingCost {
    int books = 0;
    int coins = 0;
};

/// What the next level of a skill at `level` costs. Book ids start at 2001, and the dearer books
/// make every level dearer in coins.
constexpr TrainingCost trainingCost(int level, int bookId) {
    return {level / 10, level * 100 * (bookId - 2000)};
}

} // namespace tilewander::rules
