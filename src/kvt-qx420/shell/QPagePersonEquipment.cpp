/*
 * Builds the people or equipment page: the store's persons or equipments are turned into
 * ElementRecord values for a two-column QImgTableView, and WriteBack turns the grid's list back
 * into the matching record type. The kind given to the constructor picks both the source and the
 * destination; any kind other than PersonKind is treated as equipment.
 */
#include "shell/QPagePersonEquipment.h"

#include "settings/QSystemInfo.h"
#include "shell/ElementRecord.h"
#include "shell/QImgTableView.h"

#include <QHBoxLayout>

namespace {
// Converts record by record in order, so the grid shows the store's order.
template <class Record> QList<ElementRecord> ToElements(const QList<Record>& records)
{
    QList<ElementRecord> elements;
    for (const Record& record : records)
        elements.append(ElementRecord::From(record));
    return elements;
}

// The inverse conversion, also in order, so the grid's order is the order written back.
template <class Record> QList<Record> FromElements(const QList<ElementRecord>& elements)
{
    QList<Record> records;
    for (const ElementRecord& element : elements)
        records.append(element.To<Record>());
    return records;
}
} // namespace

QPagePersonEquipment::QPagePersonEquipment(int kind, QWidget* parent)
    : QWidget(parent)
    , m_nKind(kind)
{
    const QSystemInfo* store = QSystemInfo::getInstance();
    // Two columns; the grid takes its own copy of the converted list.
    m_pView = new QImgTableView(
        kind, 2, kind == PersonKind ? ToElements(store->GetPersons()) : ToElements(store->GetEquipments()), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pView);
    setStyleSheet(QStringLiteral("font-size:12pt;background:rgb(40,130,197);"));
}

void QPagePersonEquipment::WriteBack()
{
    QSystemInfo* store = QSystemInfo::getInstance();
    // The same kind test as in the constructor, so a page writes back the list it read.
    if (m_nKind == PersonKind)
        store->SetPersons(FromElements<PersonInfo>(m_pView->GetList()));
    else
        store->SetEquipments(FromElements<EquipmentInfo>(m_pView->GetList()));
}
