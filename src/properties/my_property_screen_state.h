#pragma once
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "properties/add_schedule_form.h"
#include "properties/property_list_model.h"
#include "ui/page_state.h"

namespace properties {

class MyPropertyController;

// The agent's property list: the registered controller's record as rows, the row whose menu was
// opened last, the action dialog's status switch and the Add Schedule form.
class MyPropertyScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(properties::PropertyListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool statusOn READ statusOn WRITE setStatusOn NOTIFY statusOnChanged)
    Q_PROPERTY(properties::AddScheduleForm *form READ form CONSTANT)
public:
    explicit MyPropertyScreenState(QObject *parent = nullptr);

    bool loading() const;
    // A record with `data` has arrived; until then the member is asked to sign in.
    bool hasData() const;
    ui::PageState pageState() const;
    PropertyListModel *rows() { return &m_rows; }
    bool statusOn() const { return m_statusOn; }
    void setStatusOn(bool on);
    AddScheduleForm *form() { return &m_form; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void openDetails(int row);
    // Marks the row's menu icon and answers the property id the action dialog is for.
    Q_INVOKABLE QString openMenu(int row);
    Q_INVOKABLE void viewSchedule(const QString &propertyId);

signals:
    void changed();
    void statusOnChanged();

private:
    void refresh();

    // A later sign-in replaces the registered controller; this page then shows nothing of it.
    QPointer<MyPropertyController> m_controller;
    PropertyListModel m_rows;
    AddScheduleForm m_form;
    bool m_statusOn = false;
};

}  // namespace properties
