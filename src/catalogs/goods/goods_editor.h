#pragma once
// TNowyTowar: the goods editor for a new item, an edit, a duplicate and a delete. The rules
// decide and the price form computes; this window gathers the fields, shows the prices as the
// form has them after every field left, and shows where a check failed.

#include <QHash>

#include <array>
#include <functional>

#include "catalogs/goods/goods_options.h"
#include "catalogs/goods/goods_price_form.h"
#include "catalogs/goods/goods_rules.h"
#include "shell/registers/register_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class TNumInp;
}
namespace shell::company {
class CompanyData;
}

namespace catalogs::goods {

struct PriceCatalog;

class TNowyTowar : public shell::registers::RegisterEditor {
    Q_OBJECT
  public:
    // For edit, duplicate and delete, `current` is the list's cursor on the chosen record.
    TNowyTowar(shell::company::CompanyData& company, GoodsRules& rules, const GoodsOptions& options,
               EditorMode mode, engine::Table* current, QWidget* parent = nullptr);

    // The group list as a picker: given the group shown, the group chosen (0: none chosen).
    // Until one is set, the picker button stays disabled.
    using GroupPicker = std::function<qint64(qint64 current)>;
    void setGroupPicker(GroupPicker picker);

    GoodsData gather() const;
    const GoodsPriceForm& prices() const { return form_; }

  public slots:
    void GrupaClick();

  protected:
    bool save() override;
    Removal remove() override;
    void resetForNew() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct LevelFields {
        QLabel* label;
        QComboBox* margin;
        controls::TNumInp* net;
        controls::TNumInp* gross;
    };

    controls::TNumInp* priceField(const QString& name);
    void showData(const GoodsData& d);
    void fillGroups(const QString& selected);
    void showPrices();
    void showMargins(bool shown);
    void applyTabbing();
    void priceLeft(controls::TNumInp* field);
    void marginChosen(int level);
    void rateChosen();

    shell::company::CompanyData& company_;
    GoodsRules& rules_;
    GoodsOptions options_;
    const PriceCatalog& catalog_;
    GoodsPriceForm form_;
    GroupPicker pickGroup_;
    qint64 kod_ = 0;
    GoodsData loaded_;
    shell::registers::EditedRecord edited_;
    // What leaving each price field does.
    QHash<controls::TNumInp*, std::function<void()>> leave_;

    QComboBox* ComboGrupa;
    QPushButton* GrupaB;
    QLineEdit *Symbol, *NazwaParag, *KodKreskowy, *SWWKU, *Uwagi;
    QPlainTextEdit* Nazwa;
    QCheckBox* Usluga;
    QComboBox *Jm, *Vat;
    controls::TNumInp *CenaZakupu, *CenaZakupuBrutto;
    QLabel* marginHeader_;
    std::array<LevelFields, 3> levels_{};
};

}  // namespace catalogs::goods
