#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/files/configuration_records.h"

namespace editor::printing {
namespace {

namespace field = files::configuration_field;

files::FieldTexts BuiltInFields() {
  return files::RecordFields(files::BuiltInConfigurationArea(), 1);
}

files::ConfigurationArea AreaOf(int count) {
  files::ConfigurationArea area = files::BuiltInConfigurationArea();
  for (int i = 2; i <= count; ++i)
    EXPECT_TRUE(files::AddConfiguration(area, files::NormalisedName("c" + std::to_string(i)),
                                        BuiltInFields()));
  return area;
}

TEST(PrinterConfigurationRecords, NamesAreUpperCaseAndPadded) {
  const files::ConfigurationName name = files::NormalisedName("epson-fx");
  EXPECT_EQ(std::string(name.begin(), name.end()), "EPSON-FX    ");
  EXPECT_TRUE(files::IsLaserConfiguration("HP-LASERJET2"));
  EXPECT_FALSE(files::IsLaserConfiguration("HP-LASER    "));
}

TEST(PrinterConfigurationRecords, TheAreaHoldsFifteen) {
  files::ConfigurationArea area = AreaOf(15);
  EXPECT_FALSE(files::AddConfiguration(area, files::NormalisedName("X"), BuiltInFields()));
  EXPECT_EQ(files::FindConfiguration(area, "C15         "), 15);
  EXPECT_EQ(files::RecordFields(area, 15), BuiltInFields());
}

TEST(PrinterConfigurationRecords, DeletingMovesLaterRecordsDownAndFreesTheLastSlot) {
  files::ConfigurationArea area = AreaOf(15);
  area[field::CurrentNumber] = 15;
  files::DeleteConfiguration(area, 15);
  EXPECT_EQ(files::ConfigurationCount(area), 14);
  EXPECT_EQ(area[field::CurrentNumber], 14);
  const auto last_slot = files::RecordOf(area, 15);
  EXPECT_TRUE(std::all_of(last_slot.begin(), last_slot.end(), [](auto b) { return b == '_'; }));

  files::DeleteConfiguration(area, 1);
  const files::ConfigurationName first = files::RecordName(area, 1);
  EXPECT_EQ(std::string(first.begin(), first.end()), "C2          ");
  EXPECT_FALSE(files::FindConfiguration(area, "DUPLA       "));
  EXPECT_EQ(area[files::ConfigurationAreaBytes - 1], '_');
}

TEST(PrinterConfigurationRecords, AMissingNameFallsBackToTheCurrentOrTheFirst) {
  files::ConfigurationArea area = AreaOf(3);
  EXPECT_EQ(files::ChooseConfiguration(area, "C3          "), 3);
  area[field::CurrentNumber] = 2;
  EXPECT_EQ(files::ChooseConfiguration(area, "GONE        "), 2);
  // A current number equal to the count falls back to record 1, which becomes current.
  area[field::CurrentNumber] = 3;
  EXPECT_EQ(files::ChooseConfiguration(area, "GONE        "), 1);
  EXPECT_EQ(area[field::CurrentNumber], 1);
}

}  // namespace
}  // namespace editor::printing
