'use strict';
// The member's own services and products.

const { HttpError, intParam } = require('../http');
const { ok, fullName } = require('../shapes');
const { imageShape } = require('./orders');

function photos(ctx, s) {
  return [{ id: s.id * 10 + 1, image: ctx.url(s.image), service_id: s.id, is_deleted: 0 }];
}

function serviceCommon(ctx, s) {
  return {
    id: s.id,
    name: s.name,
    price: s.price,
    category: s.category,
    map: null,
    lat: s.lat,
    lng: s.lng,
    location_text: s.location_text,
    video_link: s.video_link,
    description: s.description,
    date_created: s.date_created,
    date_updated: s.date_updated,
  };
}

function serviceShapeForInvoice(ctx, s) {
  if (!s) return null;
  return Object.assign(serviceCommon(ctx, s), {
    added_by: s.user_id,
    peso_price: s.price,
    first_image: ctx.url(s.image),
    services_provider_photo: photos(ctx, s),
  });
}

function serviceDetails(ctx, store, s) {
  const owner = store.user(s.user_id);
  const own = store.services.filter((x) => x.user_id === owner.id);
  return Object.assign(serviceCommon(ctx, s), {
    added_by: {
      id: owner.id,
      first_name: owner.first_name,
      last_name: owner.last_name,
      name: fullName(owner),
      email: owner.email,
      address: owner.address,
      status: 1,
      account_number_with_space: owner.account_number.replace(/(.{4})(?=.)/g, '$1 '),
      uploaded_service: own.length,
      services: own.map((x) => Object.assign(serviceCommon(ctx, x), {
        added_by: x.user_id,
        updated_by: x.user_id,
        is_deleted: 0,
        peso_price: x.price,
        first_image: ctx.url(x.image),
        services_provider_photo: photos(ctx, x).map((p) => Object.assign(p, { feature: null })),
      })),
    },
    updated_by: s.user_id,
    is_deleted: 0,
    photos: photos(ctx, s).map((p) => Object.assign(p, { feature: null })),
    service_details: s.features.map((f, i) => ({ id: s.id * 100 + i + 1, image: null, service_id: s.id, is_deleted: 0, feature: f })),
  });
}

function productListShape(ctx, p) {
  return {
    id: p.id,
    name: p.name,
    slug: p.slug,
    available_stock: p.available_stock,
    price: p.price,
    old_price: p.old_price,
    category_id: p.category.id,
    category_name: p.category.name,
    sub_category_id: p.sub_category ? p.sub_category.id : null,
    sub_category_name: p.sub_category ? p.sub_category.name : null,
    child_category_id: p.child_category ? p.child_category.id : null,
    child_category_name: p.child_category ? p.child_category.name : null,
    first_image: ctx.url(p.images[0]),
  };
}

function productDetails(ctx, store, p) {
  const owner = store.user(p.user_id);
  return {
    id: p.id,
    user_id: p.user_id,
    category_id: p.category.id,
    sub_category_id: p.sub_category ? p.sub_category.id : null,
    child_category_id: p.child_category ? p.child_category.id : null,
    name: p.name,
    slug: p.slug,
    price: p.price,
    old_price: p.old_price,
    available_stock: p.available_stock,
    description: p.description,
    status: 1,
    created_at: p.created_at,
    created_by: p.user_id,
    updated_at: p.updated_at,
    updated_by: p.user_id,
    deleted: 0,
    deleted_at: null,
    deleted_by: null,
    added_by: {
      id: owner.id, first_name: owner.first_name, last_name: owner.last_name, name: fullName(owner),
      email: owner.email, address: owner.address, status: 1,
    },
    category: {
      id: p.category.id, name: p.category.name, slug: p.category.slug, photo: null, is_featured: 0, status: 1,
      created_at: '2021-01-04T01:00:00.000Z', created_by: 4, updated_at: '2021-01-04T01:00:00.000Z', updated_by: 4,
      deleted: 0, deleted_at: null, deleted_by: null,
    },
    sub_category: p.sub_category,
    child_category: p.child_category,
    images: p.images.map((img, i) => imageShape(ctx, p, img, i)),
    reviews: p.reviews.map((r) => ({
      id: r.id, user_id: r.user_id, product_id: p.id, review: r.review, comment: r.comment, status: 1,
      created_at: r.created_at, updated_at: r.created_at, created_by: r.user_id, updated_by: r.user_id, is_deleted: 0,
    })),
  };
}

function register(router, { store }) {
  router.get('/api/v1/my-services', (ctx) => ok('Services', {
    services: store.services
      .filter((s) => s.user_id === ctx.user.id)
      .map((s) => ({ id: s.id, name: s.name, price: s.price, first_image: ctx.url(s.image) })),
  }));

  router.get('/api/v1/my-services/details/:id', (ctx) => {
    const s = store.service(intParam(ctx.params.id, 'id'));
    if (!s || s.user_id !== ctx.user.id) throw new HttpError(404, 'Service not found');
    return { status: 200, msg: 'Service details', description: s.description, service: serviceDetails(ctx, store, s) };
  });

  router.get('/api/v1/my-products', (ctx) => ok('Products', {
    products: store.products.filter((p) => p.user_id === ctx.user.id).map((p) => productListShape(ctx, p)),
  }));

  router.get('/api/v1/my-products/details/:id', (ctx) => {
    const p = store.product(intParam(ctx.params.id, 'id'));
    if (!p || p.user_id !== ctx.user.id) throw new HttpError(404, 'Product not found');
    return ok('Product details', { product: productDetails(ctx, store, p) });
  });
}

module.exports = { register, serviceShapeForInvoice };
