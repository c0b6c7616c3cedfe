'use strict';
// Sign-in, password reset, profile and push registration.

const { HttpError } = require('../http');
const { ok, fullName } = require('../shapes');

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function spaced(accountNumber) {
  return accountNumber.replace(/(.{4})(?=.)/g, '$1 ');
}

function loginUser(store, u, token) {
  const properties = store.properties.filter((p) => p.user_id === u.id);
  return {
    id: u.id,
    first_name: u.first_name,
    last_name: u.last_name,
    name: fullName(u),
    email: u.email,
    email_verified_at: u.created_at,
    api_token: token,
    sp_service_category: u.user_type === 'Services Provider' ? 'Home Maintenance' : null,
    description: null,
    address: u.address,
    lat: u.lat,
    lng: u.lng,
    i_am_owner: u.i_am_owner,
    business_permit_no: u.business_permit_no,
    vat_no: null,
    created_at: u.created_at,
    updated_at: u.created_at,
    agent_type: u.user_type === 'Agent' ? 'Broker' : null,
    agency_name: u.agency_name,
    status: 1,
    user_type: u.user_type,
    verified: 1,
    subscription: u.subscription,
    allowed_property_upload: u.user_type === 'Agent' ? 10 : 0,
    additional_property_upload: 0,
    account_number: u.account_number,
    kolvane_credit: u.available_balance,
    is_deleted: 0,
    is_suspended: 0,
    is_featured: 0,
    is_permanent_deleted: 0,
    is_deactivate: 0,
    google_id: null,
    facebook_id: null,
    twitter_id: null,
    image: u.image,
    oauth_type: null,
    mobile_token: store.fcmTokens.get(u.id) || '',
    is_ip_user: 0,
    accountd: u.account_number,
    account_number_with_space: spaced(u.account_number),
    remaining_property: u.user_type === 'Agent' ? 10 - properties.length : 0,
    uploaded_property: properties.length,
    most_visit: null,
    property: properties.map((p) => p.id),
    microsite_visit: [
      { id: u.id * 10, user_id: u.id, ip: '127.0.0.1', date_visit: '2024-05-01T00:00:00.000Z',
        date_created: '2024-05-01T03:00:00.000Z', date_updated: '2024-05-01T03:00:00.000Z', is_deleted: 0 },
    ],
  };
}

function profileOf(store, u) {
  return {
    id: u.id,
    first_name: u.first_name,
    last_name: u.last_name,
    full_name: fullName(u),
    email: u.email,
    user_type: u.user_type,
    agency_name: u.agency_name,
    address: u.address,
    image: u.image,
    phone: u.phone,
    available_balance: u.available_balance,
    website_link: '',
    fb: '',
    ig: '',
    twiter: '',
    yt: '',
    lat: u.lat,
    lng: u.lng,
    i_am_owner: u.i_am_owner,
    business_permit_no: u.business_permit_no,
    total_property: store.properties.filter((p) => p.user_id === u.id).length,
    total_service: store.services.filter((s) => s.user_id === u.id).length,
    mobile_token: store.fcmTokens.get(u.id) || '',
    accountd: u.account_number,
    account_number: u.account_number,
    account_number_with_space: spaced(u.account_number),
    created_at: u.created_at,
  };
}

// Validation failures of the two anonymous calls answer HTTP 200 with the outcome in the body.
function emailErrors(email) {
  if (typeof email !== 'string' || email.trim() === '') return ['The email field is required.'];
  if (!EMAIL.test(email.trim())) return ['The email must be a valid email address.'];
  return null;
}

function register(router, { store, auth }) {
  router.post('/api/v1/login', (ctx) => {
    const { email, password } = ctx.body;
    const bad = emailErrors(email);
    if (bad) return { status: 400, msg: bad[0], description: 'Validation failed', errors: { email: bad } };
    if (typeof password !== 'string' || password === '') {
      const m = ['The password field is required.'];
      return { status: 400, msg: m[0], description: 'Validation failed', errors: { email: m, password: m } };
    }
    const user = store.userByEmail(email.trim());
    if (!user) return { status: 404, msg: 'No account found for this email address.', description: 'Unknown account' };
    if (!auth.verifyPassword(user, password)) {
      const m = ['These credentials do not match our records.'];
      return { status: 400, msg: m[0], description: 'Validation failed', errors: { email: m } };
    }
    return ok('Login successful', { user: loginUser(store, user, auth.issue(user)) });
  }, { anonymous: true });

  router.post('/api/v1/forgot-password', (ctx) => {
    const bad = emailErrors(ctx.body.email);
    if (bad) return { status: 400, msg: bad[0], description: 'Validation failed', errors: { email: bad } };
    if (!store.userByEmail(ctx.body.email.trim())) {
      const m = ["We can't find a user with that email address."];
      return { status: 400, msg: m[0], description: 'Validation failed', errors: { email: m } };
    }
    return ok('We have e-mailed your password reset link!', {});
  }, { anonymous: true });

  router.get('/api/v1/profile', (ctx) => ok('Profile', { profile: profileOf(store, ctx.user) }));

  router.post('/api/v1/update-fcm-token', (ctx) => {
    const token = ctx.body.fcm_token;
    if (typeof token !== 'string') {
      throw new HttpError(400, 'The fcm token field is required.', { errors: { fcm_token: ['The fcm token field is required.'] } });
    }
    store.fcmTokens.set(ctx.user.id, token);
    return ok('FCM token updated', {});
  });
}

module.exports = { register };
