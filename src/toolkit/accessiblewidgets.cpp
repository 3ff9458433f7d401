// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessiblewidgets.h"

#include "toolkit/accessiblegrid.h"
#include "toolkit/announcer.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"

#include <QAccessibleWidget>

namespace {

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

} // namespace

QAccessibleInterface *ToolkitAccessibleInterface(const QString &className, QObject *object)
{
    // A TForm is a top-level window; a plain QWidget would read as a client area.
    if (className == QLatin1String("TForm"))
        if (auto *form = qobject_cast<TForm *>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
    if (className == QLatin1String("TNotification"))
        if (auto *notification = qobject_cast<TNotification *>(object))
            return new QAccessibleWidget(notification, QAccessible::Notification);
    if (className == QLatin1String("TLabel"))
        if (auto *label = qobject_cast<TLabel *>(object))
            return new AccessibleLabel(label);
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
