'use strict';
// The client's record tables, as key -> JSON type, and a checker. Every listed key must be present
// (null allowed, the client reads it as absent); a non-null value must have the listed type.

const anys = (names) => Object.fromEntries(names.split(/\s+/).filter(Boolean).map((n) => [n, 'any']));
const texts = (names) => Object.fromEntries(names.split(/\s+/).filter(Boolean).map((n) => [n, 'text']));

const ISO = /^\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?$/;

function check(value, shape, where = '$', errors = []) {
  if (value === null || value === undefined) return errors;
  if (shape === 'any') return errors;
  if (shape === 'int') {
    if (!Number.isInteger(value)) errors.push(`${where}: expected integer, got ${JSON.stringify(value)}`);
  } else if (shape === 'text') {
    if (typeof value !== 'string') errors.push(`${where}: expected text, got ${JSON.stringify(value)}`);
  } else if (shape === 'date') {
    if (typeof value !== 'string' || !ISO.test(value) || Number.isNaN(Date.parse(value))) {
      errors.push(`${where}: expected ISO-8601 date-time, got ${JSON.stringify(value)}`);
    }
  } else if (Array.isArray(shape)) {
    if (!Array.isArray(value)) errors.push(`${where}: expected list`);
    else value.forEach((v, i) => check(v, shape[0], `${where}[${i}]`, errors));
  } else if (typeof shape === 'object') {
    if (typeof value !== 'object' || Array.isArray(value)) {
      errors.push(`${where}: expected object`);
    } else {
      for (const [k, s] of Object.entries(shape)) {
        if (!(k in value)) errors.push(`${where}.${k}: missing`);
        else check(value[k], s, `${where}.${k}`, errors);
      }
    }
  } else {
    throw new Error('bad shape ' + shape);
  }
  return errors;
}

const envelope = { status: 'int', msg: 'text', description: 'text' };
const withEnvelope = (payload) => Object.assign({}, envelope, payload);
const page = (listKey, item, paging = 'typed') => Object.assign(
  paging === 'typed'
    ? { per_page: 'int', from: 'int', to: 'int', total: 'int', current_page: 'int', last_page: 'int',
      prev_page_url: 'any', first_page_url: 'text', next_page_url: 'any', last_page_url: 'text' }
    : anys('per_page from to total current_page last_page prev_page_url first_page_url next_page_url last_page_url'),
  { [listKey]: [item] },
);
const member = Object.assign({ id: 'int' }, texts('first_name last_name name email address'));

const loginUser = Object.assign(
  { id: 'int', created_at: 'date', updated_at: 'date', property: ['any'],
    microsite_visit: [Object.assign(anys('id user_id ip is_deleted'), { date_visit: 'date', date_created: 'date', date_updated: 'date' })] },
  texts('first_name last_name name email image mobile_token account_number_with_space'),
  anys(`email_verified_at api_token sp_service_category description address lat lng i_am_owner business_permit_no vat_no
    agent_type agency_name status user_type verified subscription allowed_property_upload additional_property_upload
    account_number kolvane_credit is_deleted is_suspended is_featured is_permanent_deleted is_deactivate google_id
    facebook_id twitter_id oauth_type is_ip_user accountd remaining_property uploaded_property most_visit`),
);

const profile = Object.assign(
  { id: 'int', i_am_owner: 'int', total_property: 'int', total_service: 'int', created_at: 'date' },
  texts(`first_name last_name full_name email user_type agency_name address image phone available_balance website_link
    fb ig twiter yt lat lng business_permit_no mobile_token accountd account_number account_number_with_space`),
);

const buyerOrderRow = Object.assign(
  { id: 'int', customer_id: 'int', total_price: 'text', order_status: 'int', order_status_text: 'text', created_at: 'date', customer: member },
  anys('order_id first_name last_name email phone address'),
);
const sellerOrderRow = Object.assign({}, buyerOrderRow, anys('customer_id total_price order_status'));

const orderProduct = Object.assign(
  { id: 'int', first_image: 'text' }, texts('name slug'),
  anys('user_id category_id sub_category_id child_category_id price old_price status peso_price peso_old_price'),
);
const orderLine = (product, priceType) => Object.assign(
  { id: 'int', created_at: 'date', price: priceType, product },
  anys(`order_id provider_order_id service_provider_id product_id quantity total discount payable_amount status updated_at
    created_by updated_by is_deleted product_review_id`),
);
const orderMoney = anys(`order_id customer_id total_price discount payable_amount paid_amount payment_status order_status status
  updated_at created_by updated_by is_deleted due_amount`);
const buyerOrderDetails = Object.assign(
  { id: 'int', created_at: 'date', order_status_text: 'text', details: [orderLine(orderProduct, 'any')] },
  texts('first_name last_name email phone address name'), orderMoney, anys('promo_code_id'),
);
const productImage = Object.assign(
  { id: 'int', image: 'text', created_at: 'date', updated_at: 'date' },
  anys('product_id not_convert status created_by updated_by deleted deleted_at deleted_by'),
);
const sellerOrderDetails = Object.assign(
  { id: 'int', created_at: 'date', name: 'text', order_status_text: 'text',
    details: [orderLine(Object.assign({}, orderProduct, texts('peso_price peso_old_price'), { images: [productImage] }), 'text')],
    order: Object.assign({ id: 'int', order_id: 'text', created_at: 'date', name: 'text', order_status_text: 'text' },
      anys(`customer_id first_name last_name email phone address total_price discount payable_amount paid_amount payment_status
        promo_code_id order_status payment_method status updated_at created_by updated_by is_deleted due_amount`)) },
  orderMoney, anys('service_provider_id'),
);

const invoiceRow = Object.assign(
  { id: 'int', total_price: 'text', invoice_status: 'int', invoice_status_text: 'text', created_at: 'date', user: member, service_provider: member },
  texts('name email phone address'), anys('invoice_id user_id'),
);
const providerInvoiceRow = Object.assign({}, invoiceRow, anys('total_price invoice_status'));
const createdInvoiceRow = Object.assign({}, invoiceRow, anys('total_price invoice_status'), { user: Object.assign({}, member, { id: 'any' }) });

const invoiceService = Object.assign(
  { id: 'int', name: 'text', category: 'text', video_link: 'text', description: 'text', date_created: 'date', date_updated: 'date',
    first_image: 'text', services_provider_photo: [Object.assign({ id: 'int', image: 'text' }, anys('service_id is_deleted'))] },
  anys('price map lat lng location_text added_by peso_price'),
);
const invoiceLine = Object.assign(
  { id: 'int', created_at: 'date', service: invoiceService },
  anys('invoice_id service_id price quantity total discount payable_amount status updated_at created_by updated_by is_deleted'),
);
const invoiceDetails = Object.assign(
  { id: 'int', invoice_id: 'text', created_at: 'date', invoice_status_text: 'text', details: [invoiceLine] },
  texts('email phone name address'),
  anys(`user_id conv_id service_provider_id customer_id total_price discount payable_amount paid_amount payment_status
    invoice_status payment_method promo_code_id status updated_at created_by updated_by is_deleted`),
);
// The provider's detail record reads the same answer with a few keys typed otherwise.
const invoiceDetailsProvider = Object.assign({}, invoiceDetails, anys('invoice_id due_amount'), {
  details: [Object.assign({}, invoiceLine, { service: Object.assign({}, invoiceService, { location_text: 'text' }) })],
});

const photo = Object.assign({ image: 'text', feature: 'text' }, anys('id service_id is_deleted'));
const serviceElement = Object.assign(
  { id: 'int', name: 'text', description: 'text', date_created: 'date', date_updated: 'date', first_image: 'text', services_provider_photo: [photo] },
  anys('price category map lat lng location_text video_link added_by updated_by is_deleted peso_price'),
);
const serviceDetails = Object.assign(
  { id: 'int', name: 'text', video_link: 'text', description: 'text', date_created: 'date', date_updated: 'date',
    added_by: Object.assign({}, member, anys('status account_number_with_space uploaded_service'), { services: [serviceElement] }),
    photos: [photo], service_details: [photo] },
  anys('price category map lat lng location_text updated_by is_deleted'),
);

const productRow = Object.assign(
  { id: 'int', first_image: 'text' }, texts('name slug category_name sub_category_name child_category_name'),
  anys('available_stock price old_price category_id sub_category_id child_category_id'),
);
const productDetails = Object.assign(
  { id: 'int', name: 'text', slug: 'text', description: 'text', created_at: 'date', updated_at: 'date',
    added_by: Object.assign({}, member, anys('status')),
    category: Object.assign({ id: 'int', name: 'text', slug: 'text', created_at: 'date', updated_at: 'date' },
      anys('photo is_featured status created_by updated_by deleted deleted_at deleted_by')),
    images: [productImage],
    reviews: [Object.assign({ id: 'int', review: 'text', comment: 'text', created_at: 'date', updated_at: 'date' },
      anys('user_id product_id status created_by updated_by is_deleted'))] },
  anys(`user_id category_id sub_category_id child_category_id price old_price available_stock status created_by updated_by
    deleted deleted_at deleted_by sub_category child_category`),
);

const propertyRow = Object.assign(
  { id: 'int', added_by: Object.assign({ id: 'any' }, texts('first_name last_name name email address')) },
  texts('name property_type inquiry'),
  anys('first_image location_text peso_price unit_unit unit_bed unit_bath unit_sqft status'),
);
const schedule = Object.assign({ id: 'int', sched_d: 'date' }, anys('property_id booked booked_by book_type status ddate dtime'));
const propertyDetails = Object.assign(
  { id: 'int', name: 'text', date_created: 'date', date_updated: 'date',
    added_by: Object.assign({}, member, { phone: 'text' }, anys('accountd remaining_property uploaded_property')),
    units: [Object.assign({ id: 'int', created_at: 'date', updated_at: 'date' }, anys('property_id unit bed bath photo sqft rent peso_rent'))],
    property_photo: [Object.assign({ image: 'text' }, anys('id not_convert property_id is_deleted'))],
    property_schedule: [Object.assign({}, schedule, anys('sched_t is_deleted'))] },
  anys(`price inquiry property_type furnishing_type beds lat lng location_text map video_link description utilities
    amenity_pets_allowed amenity_laundry_type amenity_parking_type amenity_parking_fee amenity_extra contact_role
    contact_first_name contact_last_name contact_email contact_phone status updated_by is_duplicate is_deleted is_featured is_ads`),
);
const propertySchedule = Object.assign({}, schedule, { sched_t: 'text',
  property: Object.assign({ id: 'int', name: 'text' }, anys('price inquiry property_type lat lng location_text')) });
const bookedSchedule = Object.assign({}, schedule, anys('sched_t created_at'), {
  property: Object.assign({ id: 'int', name: 'text' }, anys('price inquiry property_type location_text')) });

const message = Object.assign(
  { id: 'int', message: 'text', created_at: 'date', updated_at: 'date', deleted_users_array: ['text'], view_invoice_link: 'text' },
  anys('conversation_id created_by is_deleted deleted_users invoice_inquiry_data_id created_invoice_id formatted_date'),
);
const conversation = Object.assign(
  { id: 'int', created_by: 'int', property_id: 'int', service_id: 'int', agent_id: 'int', created_at: 'date', updated_at: 'date', seen: 'int',
    members: [Object.assign({ user_id: 'int', seen: 'int' }, texts('name email image address user_type subscription'))] },
  texts('last_message title sub_title formatted_last_message_date conversation_image conversation_image_full_url'),
);
const inquiry = Object.assign(
  { id: 'int', created_at: 'date' }, texts('name email phone address'),
  anys('conv_id status updated_at created_by updated_by is_deleted'),
);
const transaction = Object.assign(
  { id: 'int', created_at: 'date', payment_method_image: 'text', payment_method_image_full_url: 'text' },
  anys(`user_id transaction_sl type type_desc reference reference_id payment_method payment_method_provider payment_amount
    currency_rate total_amount status created_by updated_by updated_at deleted deleted_at deleted_by`),
);

const S = {
  login: withEnvelope({ user: loginUser }),
  forgot: envelope,
  profile: withEnvelope({ profile }),
  buyerOrders: withEnvelope({ data: page('orders', buyerOrderRow) }),
  sellerOrders: withEnvelope({ data: page('orders', sellerOrderRow) }),
  buyerOrderDetails: withEnvelope({ order: buyerOrderDetails }),
  sellerOrderDetails: withEnvelope({ order: sellerOrderDetails }),
  buyerInvoices: withEnvelope({ data: page('invoices', invoiceRow) }),
  providerInvoices: withEnvelope({ data: page('invoices', providerInvoiceRow) }),
  createdInvoices: withEnvelope({ data: page('invoices', createdInvoiceRow) }),
  invoiceDetails: withEnvelope({ invoice: invoiceDetails }),
  invoiceDetailsProvider: withEnvelope({ invoice: invoiceDetailsProvider }),
  services: withEnvelope({ services: [{ id: 'int', name: 'text', price: 'text', first_image: 'text' }] }),
  serviceDetails: withEnvelope({ service: serviceDetails }),
  products: withEnvelope({ products: [productRow] }),
  productDetails: withEnvelope({ product: productDetails }),
  properties: withEnvelope({ data: page('properties', propertyRow, 'any') }),
  propertyDetails: { status: 'int', msg: 'any', description: 'any', property: propertyDetails },
  schedules: withEnvelope({ schedules: [propertySchedule] }),
  booked: withEnvelope({ data: page('schedules', bookedSchedule) }),
  conversations: withEnvelope({ conversations: [conversation] }),
  conversation: withEnvelope({ members_id: ['int'], messages: [message] }),
  sent: withEnvelope({ message }),
  deleted: withEnvelope({ message }),
  inquiry: withEnvelope({ invoice_inquiry_data: inquiry }),
  inquiryPosted: withEnvelope({ invoice_inquiry_data: inquiry, message, receivers_id: ['int'] }),
  transactions: withEnvelope({ data: page('transaction_history', transaction) }),
};

module.exports = { check, S };
