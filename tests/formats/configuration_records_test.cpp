/*
 * Checks the byte area that stores named printer configurations, from adding, finding and deleting
 * records to parsing their fields into print parameters. Records are numbered from 1. The count
 * and the current number are bytes of the same area, so a deletion must keep them in step with the
 * records, and a fallback choice may rewrite the current number.
 */
#include "formats/configuration_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace formats {
namespace {

namespace field = configuration_field;

FieldTexts BuiltInFields() { return RecordFields(BuiltInConfigurationArea(), 1); }

// Record 1 stays the built-in one and the loop adds C2, C3 and so on, so from 2 up a record's
// number matches its name. The area takes 15 at most; a larger count fails the expectation.
ConfigurationArea AreaOf(int count) {
  ConfigurationArea area = BuiltInConfigurationArea();
  for (int i = 2; i <= count; ++i)
    EXPECT_TRUE(AddConfiguration(area, NormalisedName("c" + std::to_string(i)), BuiltInFields()));
  return area;
}

TEST(ConfigurationAreaTest, TheBuiltInAreaHoldsDupla) {
  const ConfigurationArea area = BuiltInConfigurationArea();
  EXPECT_EQ(area[configuration_field::Count], 1);
  EXPECT_EQ(area[configuration_field::CurrentNumber], 1);
  EXPECT_TRUE(std::all_of(area.begin(), area.begin() + 28, [](auto b) { return b == 0; }));
  // The first record starts at byte 30. A 12-character name, 2 more bytes and six fields of 14
  // make 98 bytes, so fifteen records end at 30 + 15 * 98 = 1500.
  const std::string record(area.begin() + 30, area.begin() + 30 + ConfigurationRecordBytes);
  EXPECT_EQ(record.substr(0, 12), "DUPLA       ");
  EXPECT_EQ(record.substr(14),
            " DH=27,76    $ DV=27,65,8  $ NP=960      $ NR=27,65,12 $"
            " HP=120      $ VP=72       $");
  EXPECT_TRUE(std::all_of(area.begin() + 30 + ConfigurationRecordBytes, area.begin() + 1500,
                          [](auto b) { return b == '_'; }));
}

TEST(PrinterConfigurationRecords, NamesAreUpperCaseAndPadded) {
  const ConfigurationName name = NormalisedName("epson-fx");
  EXPECT_EQ(std::string(name.begin(), name.end()), "EPSON-FX    ");
  EXPECT_TRUE(IsLaserConfiguration("HP-LASERJET2"));
  EXPECT_FALSE(IsLaserConfiguration("HP-LASER    "));
}

TEST(PrinterConfigurationRecords, TheAreaHoldsFifteen) {
  ConfigurationArea area = AreaOf(15);
  EXPECT_FALSE(AddConfiguration(area, NormalisedName("X"), BuiltInFields()));
  EXPECT_EQ(FindConfiguration(area, "C15         "), 15);
  EXPECT_EQ(RecordFields(area, 15), BuiltInFields());
}

TEST(PrinterConfigurationRecords, DeletingMovesLaterRecordsDownAndFreesTheLastSlot) {
  ConfigurationArea area = AreaOf(15);
  // The current record is the one about to be deleted, so its number has to follow the count down
  // to 14.
  area[field::CurrentNumber] = 15;
  DeleteConfiguration(area, 15);
  EXPECT_EQ(ConfigurationCount(area), 14);
  EXPECT_EQ(area[field::CurrentNumber], 14);
  const auto last_slot = RecordOf(area, 15);
  EXPECT_TRUE(std::all_of(last_slot.begin(), last_slot.end(), [](auto b) { return b == '_'; }));

  DeleteConfiguration(area, 1);
  const ConfigurationName first = RecordName(area, 1);
  EXPECT_EQ(std::string(first.begin(), first.end()), "C2          ");
  EXPECT_FALSE(FindConfiguration(area, "DUPLA       "));
  EXPECT_EQ(area[ConfigurationAreaBytes - 1], '_');
}

TEST(PrinterConfigurationRecords, AMissingNameFallsBackToTheCurrentOrTheFirst) {
  ConfigurationArea area = AreaOf(3);
  EXPECT_EQ(ChooseConfiguration(area, "C3          "), 3);
  // 2 is below the count of 3, so the fallback keeps it.
  area[field::CurrentNumber] = 2;
  EXPECT_EQ(ChooseConfiguration(area, "GONE        "), 2);
  // A current number equal to the count falls back to record 1, which becomes current.
  area[field::CurrentNumber] = 3;
  EXPECT_EQ(ChooseConfiguration(area, "GONE        "), 1);
  EXPECT_EQ(area[field::CurrentNumber], 1);
}

// A record's six fields read in order over the parameters: the ones that read change them, a
// refused one keeps what was there.
TEST(PrinterConfigurationRecords, ARecordsFieldsAreReadInOrderAndARefusedOneKeepsItsValue) {
  FieldTexts fields = BuiltInFields();
  // The old value is blanked first: 50 written straight over 120 would leave 500. The new value
  // must fit in FieldValueChars, or it runs into what follows.
  auto set_value = [&fields](ConfigurationField field, std::string_view value) {
    auto& text = fields[static_cast<std::size_t>(field)];
    std::fill_n(text.begin() + FieldLabelChars, FieldValueChars, ' ');
    std::copy(value.begin(), value.end(), text.begin() + FieldLabelChars);
  };
  set_value(ConfigurationField::Dh, "27,42,1");
  set_value(ConfigurationField::Np, "1920");
  set_value(ConfigurationField::Hp, "50");  // below 51: refused
  set_value(ConfigurationField::Vp, "144");
  PrintParameters parameters;
  // Differs from the 120 in the built-in record, so a kept value cannot be mistaken for one that
  // was read.
  parameters.hp = 240;
  ParseRecordFields(fields, parameters);
  EXPECT_EQ(parameters.dh_length, 3);
  EXPECT_EQ(parameters.dh[1], 42);
  EXPECT_EQ(parameters.np, 1920);
  EXPECT_EQ(parameters.hp, 240) << "kept";
  // VP comes after the refused HP, so a refusal does not stop the reading.
  EXPECT_EQ(parameters.vp, 144);
  EXPECT_EQ(parameters.vertical_scale, ScaleOf(144, 1));
  EXPECT_EQ(parameters.dv, (std::array<std::uint8_t, 3>{27, 65, 8}));
}

}  // namespace
}  // namespace formats
