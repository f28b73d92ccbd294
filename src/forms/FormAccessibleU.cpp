// Qt's accessibility interfaces for the themed forms: the form reports its child widgets and
// then one item interface per painted item, each looked up afresh by its place in the list,
// so a reloaded theme never leaves an interface pointing at a gone hotspot.
#include "forms/FormAccessibleU.h"

#include "files/AppUtilsU.h"
#include "forms/BaseF.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <optional>

namespace {

// Presents the painted items of a form to Qt's accessibility layer as children beside its real
// widgets. The installed factory makes a TFormAccessible for a themed form, which numbers the
// widgets first and the painted items after them, and creates a TItemAccessible when an item is
// first asked for. That item keeps just the form and an index, and its queries fetch the current
// entry through Item(). The form interface registers the item interfaces and deletes them again by
// id in its destructor.
class TItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TItemAccessible(TfrmBaseGfx* Form, int Index) : FForm(Form), FIndex(Index) {}

    int Index() const { return FIndex; }

    bool isValid() const override { return Item().has_value(); }
    // A painted item has no QObject, so Qt knows this interface by its registered id alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FForm ? FForm->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return FForm ? QAccessible::queryAccessibleInterface(FForm) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text Kind) const override {
        // Kinds other than Name, and an item no longer in the list, give an empty string.
        const std::optional<TAccessibleItem> I = Item();
        return I && Kind == QAccessible::Name ? QString::fromStdString(I->Name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const std::optional<TAccessibleItem> I = Item();
        if (!I || !FForm)
            return {};
        // Only the corner is mapped, since the size is the same in both systems: an item at (10,
        // 20) in a form whose client area starts at (100, 50) reports (110, 70).
        return QRect(FForm->mapToGlobal(QPoint(I->Rect.Left, I->Rect.Top)),
                     QSize(I->Rect.Width(), I->Rect.Height()));
    }
    QAccessible::Role role() const override {
        const std::optional<TAccessibleItem> I = Item();
        // An item that has left the list also reports Button here; isValid is what tells that it
        // is gone.
        return I && I->Kind == TAccessibleItem::akText ? QAccessible::StaticText
                                                       : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State State;
        if (!FForm || !FForm->isVisible())
            State.invisible = true;
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        const std::optional<TAccessibleItem> I = Item();
        // Actions are offered only while the item has a Press function. The cast is needed because
        // this class has two bases, and the void pointer must point at the action part.
        if (Type == QAccessible::ActionInterface && I && I->Press)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        const std::optional<TAccessibleItem> I = Item();
        return I && I->Press ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& Name) override {
        const std::optional<TAccessibleItem> I = Item();
        // Checked again because the list may have changed since the caller read the action names.
        if (!I || !I->Press || Name != pressAction())
            return;
        try {
            I->Press();
        } catch (const ESilentAbort&) {
            // refused: the refusal was shown already
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Turns null when the form is destroyed, so an interface that outlives it answers with empty
    // values.
    QPointer<TfrmBaseGfx> FForm;
    const int FIndex;

    std::optional<TAccessibleItem> Item() const {
        if (!FForm)
            return std::nullopt;
        // The list is fetched anew for each query, so the chosen entry can be moved out of it. An
        // index past the end, such as 5 in a list of 5, gives no item.
        std::vector<TAccessibleItem> Items = FForm->AccessibleItems();
        if (FIndex < 0 || FIndex >= int(Items.size()))
            return std::nullopt;
        return std::move(Items[std::size_t(FIndex)]);
    }
};

class TFormAccessible final : public QAccessibleWidget {
public:
    explicit TFormAccessible(TfrmBaseGfx* Form) : QAccessibleWidget(Form, QAccessible::Dialog) {}
    ~TFormAccessible() override {
        // Registered interfaces belong to Qt's accessibility cache, and deleting by id removes the
        // entry and frees the object together.
        for (const auto& [Index, Id] : FItems)
            QAccessible::deleteAccessibleInterface(Id);
    }
    // A copy would hold the same ids and delete them a second time.
    TFormAccessible(const TFormAccessible&) = delete;
    TFormAccessible& operator=(const TFormAccessible&) = delete;

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Name && Form())
            return Form()->windowTitle();
        return QAccessibleWidget::text(Kind);
    }
    int childCount() const override { return WidgetCount() + ItemCount(); }
    QAccessibleInterface* child(int Index) const override {
        // With 2 widgets and 3 painted items, indexes 0 and 1 are widgets, 2 to 4 are items 0 to
        // 2, and 5 gives null.
        if (Index < WidgetCount())
            return QAccessibleWidget::child(Index);
        const int Item = Index - WidgetCount();
        if (Item >= ItemCount())
            return nullptr;
        // An item number keeps its first interface and id, so repeated requests return the same
        // object rather than registering another.
        auto Known = FItems.find(Item);
        if (Known == FItems.end())
            Known = FItems
                        .emplace(Item, QAccessible::registerAccessibleInterface(
                                           new TItemAccessible(Form(), Item)))
                        .first;
        return QAccessible::accessibleInterface(Known->second);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        // The reverse of child(): the widget count is added back to the item's own number.
        if (const auto* Item = dynamic_cast<const TItemAccessible*>(Child))
            return WidgetCount() + Item->Index();
        return QAccessibleWidget::indexOfChild(Child);
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        // Painted items are tried before child widgets, and where two overlap the earlier one in
        // the list wins. Both the point and rect() are in screen coordinates.
        for (int I = 0; I < ItemCount(); ++I)
            if (QAccessibleInterface* Item = child(WidgetCount() + I);
                Item && Item->rect().contains(X, Y))
                return Item;
        return QAccessibleWidget::childAt(X, Y);
    }

private:
    // Item number to registered id; mutable because the const child() fills it on demand.
    mutable std::map<int, QAccessible::Id> FItems;

    // The cast holds because the constructor accepts only a TfrmBaseGfx.
    TfrmBaseGfx* Form() const { return static_cast<TfrmBaseGfx*>(widget()); }
    int WidgetCount() const { return QAccessibleWidget::childCount(); }
    int ItemCount() const { return Form() ? int(Form()->AccessibleItems().size()) : 0; }
};

QAccessibleInterface* MakeFormAccessible(const QString&, QObject* Object) {
    if (auto* Form = qobject_cast<TfrmBaseGfx*>(Object))
        return new TFormAccessible(Form);
    // Null tells Qt to go on to its other factories for this object.
    return nullptr;
}

} // namespace

void InstallFormAccessibility() {
    // The static is initialised on the first call only, so later calls do not install the factory
    // again.
    static const bool Installed = [] {
        QAccessible::installFactory(MakeFormAccessible);
        return true;
    }();
    (void)Installed;
}
