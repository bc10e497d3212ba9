// The pages' number box: it shows the stored value as it is (its decimals, beyond its own
// range), steps over its own grid with the stored value as one more stop, and gives back the
// stored value to the bit while it shows it, the technician's value otherwise.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cmath>
#include <vector>

#include "StoredNumberBox.h"
#include "support/orvqt_workdir.h"

namespace {

struct Box : StoredNumberBox {
  Box(double minimum, double maximum, int decimals, double step) {
    setDecimals(decimals);
    setRange(minimum, maximum);
    setSingleStep(step);
  }
  QString text() const { return lineEdit()->text(); }
  // The text typed in, then the end of the editing.
  void type(const QString& typed) {
    lineEdit()->setText(typed);
    interpretText();
  }
};

TEST(StoredNumberBox, ShowsTheStoredValueAndStepsOverItsOwnGrid) {
  const struct Case {
    const char* what;
    double minimum, maximum;
    int decimals;
    double step;
    float stored;
    const char* shown;
    // Steps (+1 up, -1 down) and the text after each.
    std::vector<std::pair<int, const char*>> steps;
  } cases[] = {
      {"decimals beyond the box's", 0.5, 3.0, 1, 0.1, 1.55f, "1.55",
       {{+1, "1.6"}, {-1, "1.55"}, {-1, "1.5"}, {+1, "1.55"}}},
      {"above the box's range", 0.5, 3.0, 1, 0.1, 4.0f, "4.0",
       {{-1, "3.0"}, {-1, "2.9"}, {+1, "3.0"}, {+1, "4.0"}, {+1, "4.0"}}},
      {"below the box's range", 30.0, 45.0, 1, 0.1, 0.0f, "0.0", {{+1, "30.0"}, {-1, "0.0"}}},
      {"whole bar, below 0", -1.0, 0.0, 0, 1.0, -0.8f, "-0.8",
       {{+1, "0"}, {-1, "-0.8"}, {-1, "-1"}, {+1, "-0.8"}}},
      {"whole bar, a half", 0.0, 300.0, 0, 1.0, 34.5f, "34.5", {{+2, "36"}, {-2, "34.5"}, {-1, "34"}}},
      {"on the grid", 0.5, 3.0, 1, 0.1, 1.0f, "1.0", {{+1, "1.1"}, {-1, "1.0"}}},
      {"a damaged file's number", 0.0, 300.0, 0, 1.0, 3.4e38f, "3.4e+38", {{-1, "300"}}},
  };
  testApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Box box(c.minimum, c.maximum, c.decimals, c.step);
    box.showStored(c.stored);
    EXPECT_EQ(box.text().toStdString(), c.shown);
    EXPECT_FALSE(box.changed());
    EXPECT_EQ(box.picked(), c.stored);
    for (const auto& step : c.steps) {
      box.stepBy(step.first);
      EXPECT_EQ(box.text().toStdString(), step.second) << "after " << step.first;
    }
    const bool back = box.text() == QString::fromLatin1(c.shown);
    EXPECT_EQ(box.changed(), !back);
    // What the box shows is what it gives: the stored value to the bit, or the value shown.
    if (back)
      EXPECT_EQ(box.picked(), c.stored);
    else
      EXPECT_EQ(box.picked(), box.text().toFloat());
  }
}

// A load shows the next stored value with its own decimals and range; the one before is no
// stop any more. A value that is no number shows the box's minimum, as the technician's.
TEST(StoredNumberBox, EachLoadShowsItsOwnValue) {
  testApplication();
  Box box(0.5, 3.0, 1, 0.1);
  box.showStored(1.55f);
  box.showStored(4.0f);
  EXPECT_EQ(box.text(), "4.0");
  box.showStored(2.0f);
  EXPECT_EQ(box.text(), "2.0");
  EXPECT_EQ(box.maximum(), 3.0);
  box.stepBy(10);
  EXPECT_EQ(box.text(), "3.0");
  box.showStored(NAN);
  EXPECT_EQ(box.text(), "0.5");
  EXPECT_TRUE(box.changed());
  EXPECT_EQ(box.picked(), 0.5f);
}

// Typed text is taken on the box's own grid, or as the stored value; anything else leaves
// the box as it was (a value stored at an earlier load is no longer one).
TEST(StoredNumberBox, TypedValuesOnTheGridOrTheStoredValue) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"2.5", "2.5"}, {"1.57", "1.55"}, {"3.5", "1.55"}, {"4", "1.55"}, {"1.55", "1.55"}};
  testApplication();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Box box(0.5, 3.0, 1, 0.1);
    box.showStored(4.0f);
    box.showStored(1.55f);
    box.type(QString::fromLatin1(c.typed));
    EXPECT_EQ(box.text().toStdString(), c.shown);
  }
}

}  // namespace
