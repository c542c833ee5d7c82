#pragma once
// The pictures of the main window's tool panel: one set of the program's own, drawn at whatever
// size is asked for so that all of them fill the same square alike. A disabled button shows its
// picture in pale grey, so that it does not look usable.

#include <QIcon>

namespace shell {

enum class PanelPicture { Counterparties, Goods, Warehouse, Sales, Transfers, About, EndOfWork };

QIcon panelIcon(PanelPicture picture);

}  // namespace shell
