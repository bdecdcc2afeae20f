/*
 * Tries the two rules for text packed into table cells, enemy type caps and box rewards, on good
 * and bad samples. Each rule returns an empty result for valid input, so a test compares that
 * emptiness with the flag in its case. No tables or content files are loaded.
 */
#include "tools/check/ContentRules.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct CapsCase {
  std::vector<std::string> entries;
  bool valid;
};
// An empty list prints nothing, so that case shows up as a blank value.
void PrintTo(const CapsCase& c, std::ostream* os) {
  for (const auto& entry : c.entries) *os << "\"" << entry << "\" ";
}

class EnemyTypeMaxForm : public ::testing::TestWithParam<CapsCase> {};

TEST_P(EnemyTypeMaxForm, IsTypeBarCapClosedByMinusOne) {
  EXPECT_EQ(EnemyTypeMaxProblem(GetParam().entries).empty(), GetParam().valid);
}

// "-1" must come last and just once, and a type may appear only once: "2|3" with "2|4" is refused
// though each entry is well formed.
INSTANTIATE_TEST_SUITE_P(Table, EnemyTypeMaxForm,
                         ::testing::Values(CapsCase{{"-1"}, true}, CapsCase{{"2|3", "5|1", "-1"}, true},
                                           CapsCase{{}, false}, CapsCase{{"2|3"}, false},
                                           CapsCase{{"2|3", "-1", "5|1"}, false}, CapsCase{{"2|3|4", "-1"}, false},
                                           CapsCase{{"2|", "-1"}, false}, CapsCase{{"2|3", "2|4", "-1"}, false},
                                           CapsCase{{"-1", "-1"}, false}));

struct RewardCase {
  const char* reward;
  bool valid;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << "\"" << c.reward << "\""; }

class BoxRewardForm : public ::testing::TestWithParam<RewardCase> {};

TEST_P(BoxRewardForm, IsTypeBarCountOrRange) {
  EXPECT_EQ(BoxRewardProblem(GetParam().reward).empty(), GetParam().valid);
}

// A range must rise, so "3|5~10" passes while "1|5~5" and "1|9~3" fail. Types 1 to 3 are accepted
// here, 0 and 4 refused.
INSTANTIATE_TEST_SUITE_P(Table, BoxRewardForm,
                         ::testing::Values(RewardCase{"1|50", true}, RewardCase{"3|5~10", true},
                                           RewardCase{"2|1~2", true}, RewardCase{"4|5", false},
                                           RewardCase{"0|5", false}, RewardCase{"1|0", false},
                                           RewardCase{"1|5~5", false}, RewardCase{"1|9~3", false},
                                           RewardCase{"1|3~5~8", false}, RewardCase{"1:50", false},
                                           RewardCase{"1|", false}, RewardCase{"", false}));

}  // namespace
