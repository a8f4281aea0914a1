// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_document.h"

#include "app/persistence/tape_store.h"

TapeDocument::TapeDocument(phasomat::calc::TapeContext context, TapeStore* store, QObject* parent)
    : QObject(parent), tape_(std::move(context)), store_(store) {
    if (store_) {
        std::vector<std::string> inputs = store_->Open();
        tape_.Load(inputs);
        history_ = phasomat::calc::InputHistory(std::move(inputs));
    }
}

std::optional<phasomat::calc::InputRefusal> TapeDocument::Append(const QString& input) {
    const std::string text = input.toStdString();
    std::optional<phasomat::calc::InputRefusal> refusal = tape_.Append(text);
    if (!refusal) {
        history_.Record(text);
        Commit();
    }
    return refusal;
}

std::optional<phasomat::calc::InputRefusal> TapeDocument::Replace(int row, const QString& input) {
    const std::string text = input.toStdString();
    std::optional<phasomat::calc::InputRefusal> refusal =
        tape_.Replace(static_cast<std::size_t>(row), text);
    if (!refusal) {
        history_.Record(text);
        Commit();
    }
    return refusal;
}

void TapeDocument::Remove(int row) {
    if (row >= 0 && row < LineCount()) {
        tape_.Remove(static_cast<std::size_t>(row));
        Commit();
    }
}

void TapeDocument::Undo() {
    if (tape_.Undo()) {
        Commit();
    }
}

void TapeDocument::Redo() {
    if (tape_.Redo()) {
        Commit();
    }
}

void TapeDocument::SetContext(phasomat::calc::TapeContext context) {
    // The inputs are as they were: nothing to save.
    if (tape_.SetContext(std::move(context))) {
        emit ResultsChanged();
    }
}

void TapeDocument::Commit() {
    if (store_) {
        if (const std::optional<std::vector<std::string>> inputs = store_->Save(tape_)) {
            // Another window saved the tape meanwhile; see TapeStore::Save.
            tape_.Load(*inputs);
            store_->Save(tape_);
        }
    }
    emit Changed();
}
