// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessiblewidgets.h"

#include "toolkit/accessiblegrid.h"
#include "toolkit/accessiblepicturetable.h"
#include "toolkit/announcer.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturetable.h"
#include "toolkit/radiogroup.h"
#include "toolkit/stringgrid.h"

#include <QAccessibleWidget>

namespace {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// The relations of a control inside a group box, without the one by which Qt
// has the box's caption label every control in it.
Relations WithoutGroupBoxLabel(const Relations &relations, const QWidget *control)
{
    Relations kept;
    for (const auto &relation : relations)
        if (!(relation.second & QAccessible::Label) || relation.first->object() != control->parent())
            kept << relation;
    return kept;
}

// Static text named by its name function, else by its accessible name, else by its caption.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(TLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return static_cast<TLabel *>(widget())->accessibleText();
    }

    // A text is not a control that the caption of its group box labels, as
    // Qt would have it: a screen reader reads a window's texts as they stand
    // only where they are labels of nothing and labelled by nothing.
    Relations relations(QAccessible::Relation match) const override
    {
        return WithoutGroupBoxLabel(QAccessibleWidget::relations(match), widget());
    }
};

// A picture box reads as a graphic of the size it shows.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessiblePicture(TImage *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override
    {
        // The box shows the picture's top-left part, unscaled, in the
        // window's pixels whatever the screen's ratio.
        const QImage &picture = static_cast<TImage *>(widget())->picture();
        return picture.deviceIndependentSize().toSize().boundedTo(widget()->size());
    }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// A window that belongs to the main window, read as a dialog and named by its
// title on every Qt: Qt 6.11 gave such a window no name before it was first
// shown.
class AccessibleOwnedWindow : public QAccessibleWidget
{
public:
    explicit AccessibleOwnedWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// An item of a TRadioGroup: a radio button that the group's caption does not
// label. Qt would have every button of a group box labelled by its caption,
// and a screen reader then says the caption again on every move between the
// items; it says it once, as the group's name, when the focus enters it.
class AccessibleRadioItem : public QAccessibleWidget
{
public:
    explicit AccessibleRadioItem(TRadioItem *item)
        : QAccessibleWidget(item, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return item()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = item()->isChecked();
        return state;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return WithoutGroupBoxLabel(QAccessibleWidget::relations(match), widget());
    }

    QStringList actionNames() const override
    {
        return item()->isEnabled() ? QStringList{toggleAction()} : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() && item()->isEnabled())
            item()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TRadioItem *item() const { return static_cast<TRadioItem *>(widget()); }
};

} // namespace

QAccessibleInterface *ToolkitAccessibleInterface(const QString &className, QObject *object)
{
    // A TForm is a top-level window; a plain QWidget would read as a client area.
    // A window that belongs to the main window reads as a dialog: a screen
    // reader then reads its texts when it opens, not only its title.
    if (className == QLatin1String("TForm")) {
        if (auto *form = qobject_cast<TForm *>(object)) {
            if (form->isMainForm())
                return new QAccessibleWidget(form, QAccessible::Window);
            return new AccessibleOwnedWindow(form);
        }
    }
    if (className == QLatin1String("TRadioItem"))
        if (auto *item = qobject_cast<TRadioItem *>(object))
            return new AccessibleRadioItem(item);
    if (className == QLatin1String("TNotification"))
        if (auto *notification = qobject_cast<TNotification *>(object))
            return new QAccessibleWidget(notification, QAccessible::Notification);
    if (className == QLatin1String("TLabel"))
        if (auto *label = qobject_cast<TLabel *>(object))
            return new AccessibleLabel(label);
    if (className == QLatin1String("TPictureTable"))
        if (auto *table = qobject_cast<TPictureTable *>(object))
            return new AccessiblePictureTable(table);
    if (className == QLatin1String("TImage"))
        if (auto *box = qobject_cast<TImage *>(object))
            return new AccessiblePicture(box);
    // A group box without a caption is drawn as a thin rule.
    if (className == QLatin1String("TGroupBox"))
        if (auto *box = qobject_cast<TGroupBox *>(object); box && box->caption().isEmpty())
            return new QAccessibleWidget(box, QAccessible::Separator);
    if (className == QLatin1String("TStringGrid"))
        if (auto *grid = qobject_cast<TStringGrid *>(object))
            return new AccessibleGrid(grid);
    return nullptr;
}
