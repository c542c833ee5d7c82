/*
 * Keeps the Kod and EditedRecord of the record an edit began on, for the save to use. It also
 * turns a save's outcome into either focus on a field or a saved mark.
 */
#include "catalogs/goods/dictionary_editor.h"

namespace catalogs::goods {

DictionaryEditor::DictionaryEditor(shell::company::CompanyData& company, EditorMode mode,
                                   const Captions& captions, QWidget* parent)
    : RegisterEditor(mode, captions, parent), company_(company) {}

void DictionaryEditor::loadedFrom(engine::Table& current) {
    kod_ = kodOf(current);
    edited_ = EditedRecord::of(current);
}

void DictionaryEditor::forgetLoaded() {
    kod_ = 0;
    edited_ = {};
}

bool DictionaryEditor::finishSave(const EntrySaved& outcome) {
    if (!outcome.saved) {
        focusField(outcome.field);
        return false;
    }
    setSaved(outcome.mark);
    return true;
}

}  // namespace catalogs::goods
