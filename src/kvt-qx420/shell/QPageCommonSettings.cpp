/*
 * Fills the common settings page from the QSystemInfo store, writes it back in SaveSettings, and
 * drives three chained combo boxes (province, city, district) from the lists CCityDataJson
 * returns. A province change refills the city box, and that fill runs the city step, which refills
 * the district box; a district change shows that district's centre in the position field. Where a
 * level has no entries below it, the lower boxes are emptied and disabled and the centre of the
 * last chosen entry is shown instead. m_bOpening makes the first cascade choose the stored city
 * and district.
 */
#include "shell/QPageCommonSettings.h"

#include "settings/QSystemInfo.h"
#include "shell/CCityDataJson.h"
#include "ui_QPageCommonSettings.h"
#include "widgets/FitComboBoxToItems.h"
#include "widgets/LoadStyleSheet.h"

#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>

namespace {
// Keeps the order of the entries, so a row of a combo box is the index of its entry in the list it
// was filled from.
QStringList NamesOf(const QList<CityInfo>& entries)
{
    QStringList names;
    for (const CityInfo& entry : entries)
        names << entry.strName;
    return names;
}
} // namespace

QPageCommonSettings::QPageCommonSettings(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPageCommonSettings)
    , m_pCityData(std::make_unique<CCityDataJson>())
{
    // Both constructors share this setup; they differ only in the file the city data is read from.
    SetUpPlaces();
}

QPageCommonSettings::QPageCommonSettings(const QString& strCityListPath, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QPageCommonSettings)
    , m_pCityData(std::make_unique<CCityDataJson>(strCityListPath))
{
    SetUpPlaces();
}

QPageCommonSettings::~QPageCommonSettings()
{
    delete ui;
}

void QPageCommonSettings::SetUpPlaces()
{
    // setupUi connects the on_..._ slots by name, so the province fill below already runs the
    // whole cascade while the page is built.
    ui->setupUi(this);
    // Runs before the models are made; it touches only the line edits and the standard and
    // template boxes.
    LoadSettings();
    m_pProvinceModel = new QStringListModel(this);
    m_pCityModel = new QStringListModel(this);
    m_pDistrictModel = new QStringListModel(this);
    const std::pair<QComboBox*, QStringListModel*> places[] = {
        {ui->cmbBoxProvince, m_pProvinceModel}, {ui->cmbBoxCity, m_pCityModel}, {ui->cmbBoxDistrict, m_pDistrictModel}};
    for (const auto& [box, model] : places) {
        box->setModel(model);
        box->setEditable(false);
    }
    m_provinces.clear();
    // If the city data cannot be read or has no provinces, the three boxes stay empty and the
    // stored place is not shown.
    if (m_pCityData->LoadCityJson() && m_pCityData->GetProvinces(m_provinces))
        FillComboBox(ui->cmbBoxProvince, m_pProvinceModel, m_provinces, QSystemInfo::getInstance()->Province);
    setAttribute(Qt::WA_StyledBackground);
    LoadStyleSheet(this, QStringLiteral(":/css/Theme/QSS/QWidget.css"));
}

void QPageCommonSettings::LoadSettings()
{
    const QSystemInfo* store = QSystemInfo::getInstance();
    ui->lineEdit_1->setText(store->InstitutionCode);
    ui->lineEdit_2->setText(store->UnitName);
    ui->lineEdit_3->setText(store->UnitSite);
    ui->lineEdit_4->setText(store->ContactNumber);
    ui->lineEdit_5->setText(store->PostCode);
    ui->lineEdit_6->setText(store->Contacts);
    ui->lineEdit_7->setText(store->Reporters);
    ui->lineEdit_8->setText(store->OriginPosition);
    // The stored text becomes the only item and the current one, so SaveSettings returns it
    // unchanged unless another item is chosen.
    ui->cmbBox_9->insertItem(0, store->Standard);
    ui->cmbBox_9->setCurrentIndex(0);
    FitComboBoxToItems(ui->cmbBox_9);
    ui->cmbBox_10->insertItem(0, store->ReportTemplate);
    ui->cmbBox_10->setCurrentIndex(0);
}

void QPageCommonSettings::SaveSettings() const
{
    QSystemInfo* store = QSystemInfo::getInstance();
    store->InstitutionCode = ui->lineEdit_1->text();
    store->UnitName = ui->lineEdit_2->text();
    store->UnitSite = ui->lineEdit_3->text();
    store->ContactNumber = ui->lineEdit_4->text();
    store->PostCode = ui->lineEdit_5->text();
    store->Contacts = ui->lineEdit_6->text();
    store->Reporters = ui->lineEdit_7->text();
    store->OriginPosition = ui->lineEdit_8->text();
    store->Standard = ui->cmbBox_9->currentText();
    store->ReportTemplate = ui->cmbBox_10->currentText();
    // A box emptied by EmptyComboBox has no current item, so its stored text becomes empty.
    store->Province = ui->cmbBoxProvince->currentText();
    store->City = ui->cmbBoxCity->currentText();
    store->District = ui->cmbBoxDistrict->currentText();
}

void QPageCommonSettings::SetCoordinateText(double longitude, double latitude)
{
    // Field width 0 with six decimals, e.g. 116.4 and 39.9 give "116.400000,39.900000".
    ui->lineEdit_8->setText(QStringLiteral("%1,%2").arg(longitude, 0, 'f', 6).arg(latitude, 0, 'f', 6));
}

void QPageCommonSettings::FillComboBox(QComboBox* box, QStringListModel* model, const QList<CityInfo>& entries,
                                       const QString& wanted)
{
    // The names are taken in entry order, so box rows and entry indices stay matched for
    // ShowCentre.
    const QStringList names = NamesOf(entries);
    {
        // Blocked so that clearing and refilling the model does not run the box's slot with a
        // passing index.
        const QSignalBlocker blocker(box);
        model->removeRows(0, model->rowCount());
        model->setStringList(names);
        // Forcing -1 while blocked makes the change below always run the slot, even when row 0 was
        // current before.
        box->setCurrentIndex(-1);
    }
    // A missing name gives indexOf -1, which max turns into 0: with names {"A","B"} and wanted
    // "C", "A" becomes current.
    box->setCurrentIndex(std::max(0, names.indexOf(wanted)));
}

void QPageCommonSettings::EmptyComboBox(QComboBox* box, QStringListModel* model)
{
    // Blocked so removing the rows runs no slot; the box is enabled again only when a later fill
    // finds entries.
    const QSignalBlocker blocker(box);
    model->removeRows(0, model->rowCount());
    box->setEnabled(false);
}

void QPageCommonSettings::ShowCentre(const QList<CityInfo>& entries, int index)
{
    // An index out of range, such as -1 from an empty box, changes nothing.
    if (index >= 0 && index < entries.size())
        SetCoordinateText(entries[index].dLongitude, entries[index].dLatitude);
}

void QPageCommonSettings::on_cmbBoxProvince_currentTextChanged(const QString& province)
{
    // Cleared first, so the list holds only what GetCities gives for this province.
    m_cities.clear();
    m_pCityData->GetCities(province, m_cities);
    if (!m_cities.isEmpty()) {
        ui->cmbBoxCity->setEnabled(true);
        // While opening, the stored city is wanted; afterwards an empty name makes FillComboBox
        // take the first city.
        FillComboBox(ui->cmbBoxCity, m_pCityModel, m_cities, m_bOpening ? QSystemInfo::getInstance()->City : QString());
    } else {
        EmptyComboBox(ui->cmbBoxCity, m_pCityModel);
        EmptyComboBox(ui->cmbBoxDistrict, m_pDistrictModel);
        // Without cities the province's own centre is shown, found by the province box's row.
        ShowCentre(m_provinces, ui->cmbBoxProvince->currentIndex());
    }
    // Reset only after the city fill, whose slot has by then chosen the stored district with the
    // flag still set.
    m_bOpening = false;
}

void QPageCommonSettings::on_cmbBoxCity_currentIndexChanged(int index)
{
    m_districts.clear();
    // Looked up by both texts, since a city name is searched within its province.
    m_pCityData->GetDistricts(ui->cmbBoxProvince->currentText(), ui->cmbBoxCity->currentText(), m_districts);
    if (!m_districts.isEmpty()) {
        ui->cmbBoxDistrict->setEnabled(true);
        FillComboBox(ui->cmbBoxDistrict, m_pDistrictModel, m_districts,
                     m_bOpening ? QSystemInfo::getInstance()->District : QString());
    } else {
        EmptyComboBox(ui->cmbBoxDistrict, m_pDistrictModel);
        // The index is the city box's row, matching m_cities because the box was filled from it.
        ShowCentre(m_cities, index);
    }
    // Cleared here as well, so a cascade started by a city change also stops asking for the stored
    // place.
    m_bOpening = false;
}

void QPageCommonSettings::on_cmbBoxDistrict_currentIndexChanged(int index)
{
    // The index matches m_districts because the district box was filled from that list in order.
    ShowCentre(m_districts, index);
}
