#include "tickets/ui/personal_data_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_data.h"

namespace numaris::tickets::ui {

PersonalDataDialog::PersonalDataDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PersonalData"));
    setModal(true);
    State& t = state();
    QString remarkText;
    layout_ = SetupPersonalData(remarkText);
    setWindowTitle(t.DataLabels[0]);

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        auto* l = new QLabel(t.DataLabels[static_cast<size_t>(i + 1)], this);
        l->setObjectName(QStringLiteral("PersDataLabel%1").arg(i));
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("PersDataFeld%1").arg(i));
        e->setMaxLength(personalDataMaxLength(i));
        e->setText(t.DataFieldTexts[static_cast<size_t>(i + 1)]);
        e->installEventFilter(this);
        l->setBuddy(e);
        const bool shown = i < layout_.rowCount;
        l->setVisible(shown);
        e->setVisible(shown);
        grid->addWidget(l, i, 0);
        grid->addWidget(e, i, 1);
        labels_[static_cast<size_t>(i)] = l;
        rows_[static_cast<size_t>(i)] = e;
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!updating_ && text.size() >= personalDataMaxLength(i)) focusNextPrevChild(true);
        });
    }
    left->addLayout(grid);

    if (layout_.partnership) {
        auto* link = new QLabel(ShowPartnershipCaption(), this);
        link->setObjectName(QStringLiteral("PartnershipData"));
        left->addWidget(link);
    }
    if (layout_.offsetWins) {
        auto* row = new QHBoxLayout;
        offsetWins_ = new QCheckBox(QStringLiteral("Gewinne &verrechnen"), this);
        offsetWins_->setObjectName(QStringLiteral("VerrechneOption"));
        offsetWins_->setChecked(t.OffsetWinsTicked);
        row->addWidget(offsetWins_);
        if (layout_.payPanel) {
            auto* pay = new QWidget(this);
            pay->setObjectName(QStringLiteral("PayPanel"));
            auto* pl = new QHBoxLayout(pay);
            pl->addWidget(new QLabel(QStringLiteral("Ab"), pay));
            charge_[2] = new QLineEdit(t.ChargeOptionTexts[2], pay);
            pl->addWidget(charge_[2]);
            auto* up = new QToolButton(pay);
            up->setArrowType(Qt::UpArrow);
            connect(up, &QToolButton::clicked, this, [this] { spin(2, 1); });
            pl->addWidget(up);
            pl->addWidget(new QLabel(QStringLiteral("Richtigen auszahlen"), pay));
            row->addWidget(pay);
        }
        left->addLayout(row);
    }
    auto* remarksLabel = new QLabel(QStringLiteral("&Bemerkungen"), this);
    remarksLabel->setObjectName(QStringLiteral("RemarksLabel"));
    remarks_ = new QPlainTextEdit(this);
    remarks_->setObjectName(QStringLiteral("RemarksText"));
    remarks_->setPlainText(remarkText);
    remarksLabel->setBuddy(remarks_);
    remarksLabel->setVisible(layout_.remarks);
    remarks_->setVisible(layout_.remarks);
    left->addWidget(remarksLabel);
    left->addWidget(remarks_);

    sortFrame_ = new QGroupBox(QStringLiteral(" Listen&sortierung"), this);
    sortFrame_->setObjectName(QStringLiteral("SortFrame"));
    auto* sl = new QVBoxLayout(sortFrame_);
    auto* byNumber = new QRadioButton(QStringLiteral("Nach &Schein-Nummer"), sortFrame_);
    byNumber->setChecked(true);
    sortByName_ = new QRadioButton(QStringLiteral("Nach &Namen"), sortFrame_);
    sl->addWidget(byNumber);
    sl->addWidget(sortByName_);
    sortFrame_->hide();
    left->addWidget(sortFrame_);
    outer->addLayout(left, 1);

    auto* column = new QVBoxLayout;
    auto addButton = [&](const QString& name, const QString& caption, bool shown) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setVisible(shown);
        column->addWidget(b);
        return b;
    };
    ok_ = addButton(QStringLiteral("OkButton"), QStringLiteral("&Ok"), true);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &PersonalDataDialog::accept);
    connect(addButton(QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"), true), &QPushButton::clicked,
            this, &PersonalDataDialog::reject);
    auto* select =
        addButton(QStringLiteral("SelectButton"), QStringLiteral("Aus&wahl"), layout_.selectButton);
    connect(select, &QPushButton::clicked, this, [this] {
        state().ListSelectRequested = true;
        sortFrame_->show();
        remarks_->hide();
    });
    addButton(QStringLiteral("RangeButton"), QStringLiteral("&Laufzeit"), layout_.rangeAndRuns);
    addButton(QStringLiteral("RunsButton"), QStringLiteral("&Tipp-Anzahl"), layout_.rangeAndRuns);
    addButton(QStringLiteral("LotterieButton"), QStringLiteral("&") + core::state().ExtraLottery1Name,
              layout_.lotteryButton);
    addButton(QStringLiteral("LandButton"), QStringLiteral("&Land"), layout_.landButton);
    if (layout_.debitFrame) {
        auto* debit = new QGroupBox(QStringLiteral(" Lastschrift "), this);
        debit->setObjectName(QStringLiteral("LastschriftFrame"));
        auto* dl = new QVBoxLayout(debit);
        auto* collect = new QRadioButton(QStringLiteral("&Einzug"), debit);
        auto* authorised = new QRadioButton(QStringLiteral("&Abbuchung"), debit);
        (t.DebitAuthorized ? authorised : collect)->setChecked(true);
        dl->addWidget(collect);
        dl->addWidget(authorised);
        column->addWidget(debit);
    }
    if (layout_.chargeFrame) {
        auto* frame = new QGroupBox(QStringLiteral(" Belastungen "), this);
        frame->setObjectName(QStringLiteral("ChargeOptionFrame"));
        auto* fl = new QGridLayout(frame);
        const QString captions[2] = {QStringLiteral("&Zeitraum"), QStringLiteral("&Vorlauf")};
        for (int i = 0; i < 2; ++i) {
            auto* l = new QLabel(captions[i], frame);
            charge_[static_cast<size_t>(i)] =
                new QLineEdit(t.ChargeOptionTexts[static_cast<size_t>(i)], frame);
            l->setBuddy(charge_[static_cast<size_t>(i)]);
            auto* up = new QToolButton(frame);
            up->setArrowType(Qt::UpArrow);
            auto* down = new QToolButton(frame);
            down->setArrowType(Qt::DownArrow);
            connect(up, &QToolButton::clicked, this, [this, i] { spin(i, 1); });
            connect(down, &QToolButton::clicked, this, [this, i] { spin(i, -1); });
            fl->addWidget(l, i, 0);
            fl->addWidget(charge_[static_cast<size_t>(i)], i, 1);
            fl->addWidget(down, i, 2);
            fl->addWidget(up, i, 3);
        }
        fl->addWidget(new QLabel(QStringLiteral("Alle Angaben in Wochen."), frame), 2, 0, 1, 4);
        column->addWidget(frame);
    }
    column->addStretch(1);
    outer->addLayout(column);
    updating_ = false;
}

void PersonalDataDialog::spin(int index, int16_t step) {
    QLineEdit* field = charge_[static_cast<size_t>(index)];
    if (!field) return;
    QString text = field->text();
    SpinChargeOption(index, step, text);
    field->setText(text);
    field->setFocus();
    field->selectAll();
}

bool PersonalDataDialog::leaveRow(int index) {
    QLineEdit* e = rows_[static_cast<size_t>(index)];
    auto& c = core::state();
    bool passed = CheckNumberInput(index, e->text());
    if (passed && index == 0) {
        // A take-over fills the rows again.
        updating_ = true;
        for (int i = 0; i < layout_.rowCount; ++i)
            if (i != 0 || !state().DataFieldTexts[1].isEmpty())
                rows_[static_cast<size_t>(i)]->setText(state().DataFieldTexts[static_cast<size_t>(i + 1)]);
        updating_ = false;
    }
    if (passed && index == 7) passed = CheckBankCode(rows_[2]->text(), e->text());
    if (passed) {
        state().DataFieldTexts[static_cast<size_t>(index + 1)] = e->text();
        return true;
    }
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    return false;
}

bool PersonalDataDialog::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 10; ++i) {
        if (watched != rows_[static_cast<size_t>(i)]) continue;
        QLineEdit* e = rows_[static_cast<size_t>(i)];
        if (event->type() == QEvent::FocusIn && !updating_) {
            if (i == 2) e->setText(proposedCountryText(e->text()));
            e->selectAll();
            ok_->setDefault(false);
        } else if (event->type() == QEvent::FocusOut && !updating_ && isVisible()) {
            if (!leaveRow(i))
                QMetaObject::invokeMethod(
                    e, [e] { e->setFocus(); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PersonalDataDialog::accept() {
    State& t = state();
    QStringList texts;
    for (int i = 0; i < layout_.rowCount; ++i) texts << rows_[static_cast<size_t>(i)]->text();
    if (offsetWins_) t.OffsetWinsTicked = offsetWins_->isChecked();
    for (size_t i = 0; i < 3; ++i)
        if (charge_[i]) t.ChargeOptionTexts[i] = charge_[i]->text();
    int focusRow = -1;
    if (!AcceptPersonalData(texts, remarks_->toPlainText(), sortByName_->isChecked(), focusRow)) {
        if (focusRow >= 0) {
            rows_[static_cast<size_t>(focusRow)]->setText(
                t.DataFieldTexts[static_cast<size_t>(focusRow + 1)]);
            rows_[static_cast<size_t>(focusRow)]->setFocus();
        }
        return;
    }
    updating_ = true;
    QDialog::accept();
}

void PersonalDataDialog::reject() {
    State& t = state();
    const bool sorting = sortFrame_->isVisible();
    t.ListSelectRequested = false;
    if (sorting) {
        sortFrame_->hide();
        remarks_->setVisible(layout_.remarks);
        return;
    }
    core::state().ContinueFlag = 0;
    t.ChosenIsCurrentTicket = false;
    ClosePersonalData();
    updating_ = true;
    QDialog::reject();
}

}  // namespace numaris::tickets::ui
