#include "storedListItem.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
// Marks the item added for a stored value that no choice is.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;

// Where an item for `stored` goes among the list's choices: before the first choice it
// comes before in their order, rising (50 A, 100 A, ...) or falling (shares 100, 50, 33 %).
// Choices that are no numbers or in no order of their values take it at the end.
int placeAmongChoices(const QComboBox* list, const QVariant& stored) {
  bool ok = false;
  const double value = stored.toDouble(&ok);
  if (!ok) return list->count();
  bool rising = true, falling = true;
  for (int i = 0; i < list->count(); ++i) {
    const double choice = list->itemData(i).toDouble(&ok);
    if (!ok) return list->count();
    if (i > 0) {
      const double previous = list->itemData(i - 1).toDouble();
      rising = rising && previous <= choice;
      falling = falling && previous >= choice;
    }
  }
  if (!rising && !falling) return list->count();
  for (int i = 0; i < list->count(); ++i) {
    const double choice = list->itemData(i).toDouble();
    if (rising ? value < choice : value > choice) return i;
  }
  return list->count();
}
}  // namespace

void showStoredItem(QComboBox* list, const QVariant& stored, const QString& text) {
  int index;
  {
    // An earlier load's own item goes, quietly: the current item is set once, below.
    const QSignalBlocker quiet(list);
    for (int i = list->count() - 1; i >= 0; --i)
      if (list->itemData(i, kStoredOnlyRole).toBool() && list->itemData(i) != stored)
        list->removeItem(i);
    index = list->findData(stored);
    if (index < 0) {
      index = placeAmongChoices(list, stored);
      list->insertItem(index, text, stored);
      list->setItemData(index, true, kStoredOnlyRole);
    }
  }
  list->setCurrentIndex(index);
}

QVariant pickedItem(const QComboBox* list, const QVariant& none) {
  return list->currentIndex() < 0 ? none : list->currentData();
}
