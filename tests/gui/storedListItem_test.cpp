// The pages' lists show a stored value that none of their choices is as an item of its own,
// in its place among the choices' values, and give that value back while it is current.
#include <gtest/gtest.h>

#include <QComboBox>

#include <string>
#include <vector>

#include "storedListItem.h"
#include "support/orvqt_workdir.h"

namespace {

// The list's item texts, joined by blanks.
std::string itemTexts(const QComboBox& list) {
  std::string out;
  for (int i = 0; i < list.count(); ++i) out += (i ? " " : "") + list.itemText(i).toStdString();
  return out;
}

}  // namespace

TEST(StoredListItem, AStoredValueNoChoiceIsStandsInItsPlace) {
  const std::vector<QVariant> ratings = {0u, 50u, 100u, 150u, 300u};  // "Aucun" first
  const std::vector<QVariant> shares = {100, 50, 33, 25, 20, 17};     // falling
  const struct Case {
    const char* what;
    std::vector<QVariant> choices;
    std::vector<QVariant> loads;  // the stored values shown one after the other
    const char* items;            // after the last load
  } cases[] = {
      {"between two choices", ratings, {75u}, "0 50 75 100 150 300"},
      {"beyond the last", ratings, {400u}, "0 50 100 150 300 400"},
      {"falling choices", shares, {30}, "100 50 33 30 25 20 17"},
      {"falling, before the first", shares, {120}, "120 100 50 33 25 20 17"},
      {"falling, beyond the last", shares, {10}, "100 50 33 25 20 17 10"},
      {"a later load moves it", ratings, {75u, 200u}, "0 50 100 150 200 300"},
      {"a later load of a choice drops it", ratings, {75u, 100u}, "0 50 100 150 300"},
      {"choices in no order", {0, 8, 2}, {5}, "0 8 2 5"},
      {"choices that are no numbers", {"R404A", "R407C"}, {"R134A"}, "R404A R407C R134A"},
  };
  testApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QComboBox list;
    for (const QVariant& choice : c.choices) list.addItem(choice.toString(), choice);
    for (const QVariant& stored : c.loads) {
      showStoredItem(&list, stored, stored.toString());
      EXPECT_EQ(list.currentText(), stored.toString());
      EXPECT_EQ(pickedItem(&list), stored);
    }
    EXPECT_EQ(itemTexts(list), c.items);
  }
}
