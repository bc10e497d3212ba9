// A list of the configuration pages shows the stored value as it is: the item that stands for
// it, or an item of its own for a stored value that none of the list's choices is (a 75 A
// current transformer, a speed the page does not offer), so that what the list shows is what
// the module and the file hold. Each item's data is the value it stands for, which is what
// the page stores back: picking another item and then that one again gives that value.
#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

// Makes the item whose data is `stored` the current one. When no choice has it, an item
// `text` with that data is added in place of the one an earlier load added, in its order
// among the choices' values (75 A between 50 A and 100 A; after the last choice when the
// choices are in no order of their values).
void showStoredItem(QComboBox* list, const QVariant& stored, const QString& text);

// The value of the current item, `none` when the list has none.
QVariant pickedItem(const QComboBox* list, const QVariant& none = QVariant());
