'use strict';
// An agent's properties, their viewing schedules and booked viewings.

const { HttpError, intParam } = require('../http');
const { ok, fullName, page } = require('../shapes');
const { money, peso, scheduleDate, scheduleTime, nowIso } = require('../format');

function propertyRow(ctx, store, p) {
  const owner = store.user(p.user_id);
  const unit = p.units[0] || {};
  return {
    id: p.id,
    name: p.name,
    property_type: p.property_type,
    inquiry: p.inquiry,
    first_image: p.photos.length ? ctx.url(p.photos[0]) : null,
    location_text: p.location_text,
    peso_price: peso(p.price),
    unit_unit: unit.unit === undefined ? null : unit.unit,
    unit_bed: unit.bed === undefined ? null : unit.bed,
    unit_bath: unit.bath === undefined ? null : unit.bath,
    unit_sqft: unit.sqft === undefined ? null : unit.sqft,
    status: 1,
    added_by: { id: owner.id, first_name: owner.first_name, last_name: owner.last_name, name: fullName(owner), email: owner.email, address: owner.address },
  };
}

function scheduleShape(p, s) {
  return {
    id: s.id,
    sched_d: `${s.sched_d}T00:00:00.000Z`,
    sched_t: s.sched_t,
    property_id: p.id,
    booked: s.booked,
    booked_by: s.booked_by,
    book_type: s.book_type,
    is_deleted: 0,
    status: s.status,
    ddate: scheduleDate(s.sched_d),
    dtime: scheduleTime(s.sched_t),
  };
}

function scheduleProperty(p) {
  return {
    id: p.id, name: p.name, price: p.price, inquiry: p.inquiry, property_type: p.property_type,
    lat: p.lat, lng: p.lng, location_text: p.location_text,
  };
}

function propertyDetails(ctx, store, p) {
  const owner = store.user(p.user_id);
  const own = store.properties.filter((x) => x.user_id === owner.id).length;
  return {
    id: p.id,
    name: p.name,
    price: p.price,
    inquiry: p.inquiry,
    property_type: p.property_type,
    furnishing_type: p.furnishing_type,
    beds: p.units.length ? p.units[0].bed : null,
    lat: p.lat,
    lng: p.lng,
    location_text: p.location_text,
    map: null,
    video_link: null,
    description: p.description,
    utilities: p.utilities,
    amenity_pets_allowed: p.amenity_pets_allowed,
    amenity_laundry_type: p.amenity_laundry_type,
    amenity_parking_type: p.amenity_parking_type,
    amenity_parking_fee: p.amenity_parking_fee,
    amenity_extra: p.amenity_extra,
    contact_role: 'Agent',
    contact_first_name: p.contact_first_name,
    contact_last_name: p.contact_last_name,
    contact_email: p.contact_email,
    contact_phone: p.contact_phone,
    date_created: p.date_created,
    date_updated: p.date_updated,
    status: 1,
    added_by: {
      id: owner.id, first_name: owner.first_name, last_name: owner.last_name, name: fullName(owner),
      email: owner.email, address: owner.address, accountd: owner.account_number, phone: owner.phone,
      remaining_property: 10 - own, uploaded_property: own,
    },
    updated_by: owner.id,
    is_duplicate: 0,
    is_deleted: 0,
    is_featured: 0,
    is_ads: 0,
    units: p.units.map((u) => ({
      id: u.id, property_id: p.id, unit: u.unit, bed: u.bed, bath: u.bath, photo: null, sqft: u.sqft,
      rent: u.rent, created_at: p.date_created, updated_at: p.date_updated, peso_rent: peso(u.rent),
    })),
    // Photo paths are relative to the server root; the client puts the root in front.
    property_photo: p.photos.map((img, i) => ({ id: p.id * 10 + i + 1, image: img, not_convert: 0, property_id: p.id, is_deleted: 0 })),
    property_schedule: p.schedules.map((s) => scheduleShape(p, s)),
  };
}

const DATE = /^(\d{4})-(\d{2})-(\d{2})$/;
const TIME = /^([01]\d|2[0-3]):([0-5]\d)$/;

function validDate(text) {
  const m = DATE.exec(text);
  if (!m) return false;
  const d = new Date(Date.UTC(+m[1], +m[2] - 1, +m[3]));
  return d.getUTCFullYear() === +m[1] && d.getUTCMonth() === +m[2] - 1 && d.getUTCDate() === +m[3];
}

function register(router, { store }) {
  const ownProperty = (ctx) => {
    const p = store.property(intParam(ctx.params.id, 'id'));
    if (!p || p.user_id !== ctx.user.id) throw new HttpError(404, 'Property not found');
    return p;
  };

  router.get('/api/v1/my-properties', (ctx) => {
    const keyword = (ctx.query.get('keyword') || '').toLowerCase();
    const rows = store.properties
      .filter((p) => p.user_id === ctx.user.id && (!keyword || p.name.toLowerCase().includes(keyword)))
      .map((p) => propertyRow(ctx, store, p));
    return ok('Properties', { data: page(ctx, rows, 'properties', 10) });
  });

  router.get('/api/v1/my-properties/details/:id', (ctx) => {
    const p = ownProperty(ctx);
    return ok('Property details', { property: propertyDetails(ctx, store, p) });
  });

  router.get('/api/v1/my-properties/:id/schedule/index', (ctx) => {
    const p = ownProperty(ctx);
    const schedules = p.schedules
      .slice()
      .sort((a, b) => (a.sched_d + a.sched_t).localeCompare(b.sched_d + b.sched_t))
      .map((s) => Object.assign(scheduleShape(p, s), { property: scheduleProperty(p) }));
    return ok('Schedules', { schedules });
  });

  router.post('/api/v1/my-properties/:id/schedule/create', (ctx) => {
    const p = ownProperty(ctx);
    const { date, time } = ctx.body;
    const errors = {};
    if (typeof date !== 'string' || !validDate(date)) errors.date = ['The date must be a date in the form yyyy-MM-dd.'];
    if (typeof time !== 'string' || !TIME.test(time)) errors.time = ['The time must be a time in the form HH:mm.'];
    if (Object.keys(errors).length) throw new HttpError(422, Object.values(errors)[0][0], { errors });
    if (p.schedules.some((s) => s.sched_d === date && s.sched_t === time)) {
      throw new HttpError(409, 'A schedule at this date and time already exists.');
    }
    const s = { id: store.newId('schedule'), sched_d: date, sched_t: time, booked: 0, booked_by: null, book_type: null, status: 'Open', created_at: nowIso() };
    p.schedules.push(s);
    return ok('Schedule created successfully', { schedule: Object.assign(scheduleShape(p, s), { property: scheduleProperty(p) }) });
  });

  // Viewings booked on the agent's own properties, and viewings the member booked elsewhere.
  router.get('/api/v1/booked-schedules', (ctx) => {
    const rows = [];
    for (const p of store.properties) {
      for (const s of p.schedules) {
        if (s.booked === 1 && (p.user_id === ctx.user.id || s.booked_by === ctx.user.id)) {
          rows.push(Object.assign(scheduleShape(p, s), {
            created_at: s.created_at || p.date_updated,
            property: { id: p.id, name: p.name, price: p.price, inquiry: p.inquiry, property_type: p.property_type, location_text: p.location_text },
          }));
        }
      }
    }
    rows.sort((a, b) => a.sched_d.localeCompare(b.sched_d) || String(a.sched_t).localeCompare(String(b.sched_t)));
    return ok('Booked schedules', { data: page(ctx, rows, 'schedules', 10) });
  });
}

module.exports = { register, money };
