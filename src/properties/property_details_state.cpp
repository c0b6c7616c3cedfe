/*
 * Loads one property's details by id and turns them into display text once, so the getters only
 * read a finished view. The id must be set before fetchData(), which puts it into the request path
 * and checks the answer against it. A view stays until the id changes, and pageState() prefers it
 * to both loading and failure. The owner's phone is kept in the view as a tel: address, which
 * makePhoneCall() hands on.
 */
#include "properties/property_details_state.h"

#include "core/text_form.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/qstring_text.h"
#include "platform/root_picture.h"
#include "platform/server_access.h"
#include "properties/phone_call.h"
#include "properties/property_texts.h"
#include "ui/feedback.h"

namespace properties {
using qstring_text::q;
using qstring_text::shown;

PropertyDetailsView propertyDetailsView(const property_details_model::Property &p, const QString &serverRoot)
{
    PropertyDetailsView view;
    view.name = q(p.name);
    view.propertyType = shown(p.property_type);
    view.price = texts::peso + shown(p.price);
    // Only the first unit is read. A bed value of 2 gives "2 Bedrooms"; without a unit just the
    // word remains.
    const property_details_model::Unit *unit = p.units && !p.units->empty() ? &p.units->front() : nullptr;
    view.beds = (unit ? shown(unit->bed) : QString()) + texts::bedrooms();
    view.baths = (unit ? shown(unit->bath) : QString()) + texts::bathrooms();
    view.area = (unit ? shown(unit->sqft) : QString()) + texts::sqFit();
    // value_or() returns a temporary that the loop keeps alive, so a missing photo list means no
    // iterations. Photos that yield no address are skipped.
    for (const property_details_model::PropertyPhoto &photo :
         p.property_photo.value_or(std::vector<property_details_model::PropertyPhoto>{}))
        if (const QString address = root_picture::address(photo.image ? q(*photo.image) : QString(), {}, serverRoot);
            !address.isEmpty())
            view.photos << address;
    if (p.added_by) {
        view.address = q(p.added_by->address);
        view.ownerName = q(p.added_by->name);
        view.tel = telUrl(q(p.added_by->phone));
    }
    return view;
}

void PropertiesDetailProvider::setPropertyId(const QString &id)
{
    if (id == m_propertyId)
        return;
    m_propertyId = id;
    // The view belongs to the previous id, so it is dropped before changed() makes the page read
    // again.
    m_view.reset();
    emit changed();
}

ui::PageState PropertiesDetailProvider::pageState() const
{
    if (m_view)
        return ui::PageState::Shown;
    if (loading())
        return ui::PageState::Loading;
    return m_failed ? ui::PageState::Failed : ui::PageState::Empty;
}

void PropertiesDetailProvider::fetchData()
{
    // Captured by value, so the answer can be compared with the id that is current when it
    // arrives.
    const QString requested = m_propertyId;
    fetchRecord<property_details_model::PropertyDetails>(
        QStringLiteral("/my-properties/details/") + server_access::encode(requested), this,
        &property_details_model::propertyDetailsFromJson,
        [this, requested](property_details_model::PropertyDetails details) {
            // The id must be unchanged since the request, and the record's own id, if present,
            // must match as text: a request for "12" accepts 12 or no id, but not 13.
            const bool forThisId = details.property && requested == m_propertyId &&
                                   (!details.property->id || QString::number(*details.property->id) == requested);
            if (!forThisId)
                return;
            m_view = propertyDetailsView(*details.property, app_config::serverRoot());
            m_failed = false;
        },
        [this](const LoadError &error) {
            diag(QStringLiteral("property details: ") + error.text());
            // A failure counts only while there is no view, so a failed reload leaves the details
            // on the page.
            m_failed = !m_view;
        });
}

void PropertiesDetailProvider::makePhoneCall()
{
    if (!m_view || m_view->tel.isEmpty())
        return;
    // Qualified to reach the free function; the bare name would find this member, which takes no
    // argument.
    if (!properties::makePhoneCall(m_view->tel))
        ui::Feedback::instance()->toast(texts::noDialler());
}

}  // namespace properties
