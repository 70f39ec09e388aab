/*
 * Checks how blank-padded configuration texts become numbers in a PrintParameters, and how a scale
 * is rounded. ParseField takes the field, its text and the object to fill, and its result tells
 * whether the text was accepted. Later tests parse several texts into one object, so the order of
 * their calls matters: a value can depend on what an earlier call stored.
 */
#include "formats/print_parameters.h"

#include <gtest/gtest.h>

#include <array>

namespace formats {
namespace {

TEST(PrintParameters, ScaleRoundsUpFromARemainderOf127) {
  // The expected values fit first * 10000 / (254 * second): 1200000 is 4724 * 254 + 104, which
  // stays at 4724, while 720000 is 2834 * 254 + 164, which goes up to 2835.
  EXPECT_EQ(ScaleOf(120, 1), 4724u);  // remainder 104
  EXPECT_EQ(ScaleOf(72, 1), 2835u);   // remainder 164
  EXPECT_EQ(ScaleOf(120, 2), 2362u);  // remainder 104 of 508
  EXPECT_EQ(ScaleOf(120, 3), 1575u);  // remainder 612 of 762
}

struct FieldCase {
  ConfigurationField field;
  // Nine characters, padded with blanks; "27,65,123" fills them exactly.
  const char* value;
  bool parses;
};

TEST(PrintParameters, FieldsParseByTheirOwnRules) {
  constexpr std::array<FieldCase, 16> Cases = {{
      {ConfigurationField::Hp, "50       ", false},
      {ConfigurationField::Hp, "51       ", true},
      {ConfigurationField::Hp, "399      ", true},
      {ConfigurationField::Hp, "400      ", false},
      {ConfigurationField::Vp, "50       ", false},
      {ConfigurationField::Vp, "51       ", true},
      {ConfigurationField::Dv, "27,65    ", false},
      {ConfigurationField::Dv, "27,65,8  ", true},
      {ConfigurationField::Dv, "27,65,   ", false},
      {ConfigurationField::Nr, "27,65,12 ", true},
      {ConfigurationField::Nr, "27,65,123", true},
      {ConfigurationField::Np, "12345    ", false},
      {ConfigurationField::Np, "         ", false},
      {ConfigurationField::Np, "0012     ", true},
      {ConfigurationField::Dh, "12345    ", true},  // DH never fails
      {ConfigurationField::Dh, "         ", true},
  }};
  for (const FieldCase& c : Cases) {
    // Fresh for each case, so that no result rests on values stored by the one before.
    PrintParameters parameters;
    EXPECT_EQ(ParseField(c.field, c.value, parameters), c.parses) << c.value;
  }
}

TEST(PrintParameters, ParsedValuesAreStored) {
  PrintParameters parameters;
  // Must be set before HP is parsed: the scale expected below is that of ScaleOf(120, 3).
  parameters.mx = 3;
  ASSERT_TRUE(ParseField(ConfigurationField::Np, "0012     ", parameters));
  EXPECT_EQ(parameters.np, 12);
  ASSERT_TRUE(ParseField(ConfigurationField::Nr, "27,65,300", parameters));
  // A number above 255 is accepted and keeps its low byte: 300 becomes 44.
  EXPECT_EQ(parameters.nr, (std::array<std::uint8_t, 3>{27, 65, 300 & 0xFF}));
  ASSERT_TRUE(ParseField(ConfigurationField::Hp, "120      ", parameters));
  EXPECT_EQ(parameters.horizontal_scale, 1575u);
  // A letter inside a number makes it 0.
  ASSERT_TRUE(ParseField(ConfigurationField::Dv, "27,6A,8  ", parameters));
  EXPECT_EQ(parameters.dv, (std::array<std::uint8_t, 3>{27, 0, 8}));
  // A failed field leaves its parameters as they were.
  ASSERT_FALSE(ParseField(ConfigurationField::Dv, "1,2      ", parameters));
  // Storing 1 and 2 before noticing that the third number is absent would show here.
  EXPECT_EQ(parameters.dv, (std::array<std::uint8_t, 3>{27, 0, 8}));
}

TEST(PrintParameters, GraphicsCommandTakesTwoOrThreeBytes) {
  // Shared by the three parses, since the last one relies on the 76 left by the second.
  PrintParameters parameters;
  ASSERT_TRUE(ParseField(ConfigurationField::Dh, "27,42,1  ", parameters));
  EXPECT_EQ(parameters.dh_length, 3);
  EXPECT_EQ(parameters.dh, (std::array<std::uint8_t, 3>{27, 42, 1}));
  ASSERT_TRUE(ParseField(ConfigurationField::Dh, "27,76    ", parameters));
  EXPECT_EQ(parameters.dh_length, 2);
  EXPECT_EQ(parameters.dh[1], 76);
  // One number: the second byte of the previous value goes out again.
  ASSERT_TRUE(ParseField(ConfigurationField::Dh, "28       ", parameters));
  EXPECT_EQ(parameters.dh_length, 2);
  EXPECT_EQ(parameters.dh[0], 28);
  EXPECT_EQ(parameters.dh[1], 76);
}

}  // namespace
}  // namespace formats
