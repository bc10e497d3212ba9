#include "storedListItem.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
// Marks the item added for a stored value that no choice is.
constexpr int kStoredOnlyRole = Qt::UserRole + 1;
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
      list->addItem(text, stored);
      index = list->count() - 1;
      list->setItemData(index, true, kStoredOnlyRole);
    }
  }
  list->setCurrentIndex(index);
}

QVariant pickedItem(const QComboBox* list, const QVariant& none) {
  return list->currentIndex() < 0 ? none : list->currentData();
}
