'use strict';
// Conversations, their messages, sending and removing messages.

const { HttpError, intParam } = require('../http');
const { ok, fullName } = require('../shapes');
const { formattedDate } = require('../format');

// Message bodies are HTML; a notification shows their text.
function plainText(html) {
  const entities = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'", nbsp: ' ' };
  return html.replace(/<[^>]*>/g, '').replace(/&(amp|lt|gt|quot|#39|nbsp);/g, (_, e) => entities[e]).trim();
}

function register(router, { store, chat }) {
  const memberConversation = (ctx, id) => {
    const conv = store.conversation(id);
    if (!conv || !conv.members.includes(ctx.user.id)) throw new HttpError(404, 'Conversation not found');
    return conv;
  };

  const conversationShape = (ctx, conv) => {
    const viewer = ctx.user;
    const others = conv.members.filter((id) => id !== viewer.id).map((id) => store.user(id));
    const visible = chat.visibleMessages(conv, viewer);
    const last = visible[visible.length - 1];
    const subject = conv.service_id ? store.service(conv.service_id) : conv.property_id ? store.property(conv.property_id) : null;
    const picture = others.length ? others[0].image : '';
    return {
      id: conv.id,
      created_by: conv.created_by,
      property_id: conv.property_id,
      service_id: conv.service_id,
      agent_id: conv.agent_id,
      created_at: conv.created_at,
      updated_at: last ? last.created_at : conv.created_at,
      last_message: last ? (last.deleted_for_all ? '<p>This message was deleted</p>' : last.message) : '',
      title: others.map(fullName).join(', '),
      sub_title: subject ? subject.name : '',
      formatted_last_message_date: formattedDate(last ? last.created_at : conv.created_at),
      seen: conv.seen[viewer.id] === 1 ? 1 : 0,
      conversation_image: picture ? picture.split('/').pop() : '',
      conversation_image_full_url: picture ? ctx.url(picture) : '',
      members: conv.members.map((id) => {
        const u = store.user(id);
        return {
          user_id: u.id, seen: conv.seen[u.id] === 1 ? 1 : 0, name: fullName(u), email: u.email, image: u.image,
          address: u.address, user_type: u.user_type, subscription: u.subscription,
        };
      }),
    };
  };

  // A member away from the conversation's thread gets a push on the token registered for them, shaped
  // as the push service shapes it: data to open the conversation and a notification part to show.
  const notifyMember = (memberId, conv, sender, message) => {
    const token = store.fcmTokens.get(memberId);
    if (!token || chat.inThread(memberId, conv.id)) return;
    const title = conv.members.filter((id) => id !== memberId).map((id) => fullName(store.user(id))).join(', ');
    chat.push(token, {
      messageId: `m-${store.newId('push')}`,
      data: { conversation_id: String(conv.id), title },
      notification: { title: fullName(sender), body: plainText(message), android: { channelId: 'high_importance_channel' } },
    });
  };

  const lastActivity = (ctx, conv) => {
    const visible = chat.visibleMessages(conv, ctx.user);
    return visible.length ? visible[visible.length - 1].created_at : conv.created_at;
  };

  router.get('/api/v1/conversations/index', (ctx) => ok('Conversations', {
    conversations: store.conversations
      .filter((c) => c.members.includes(ctx.user.id))
      .sort((a, b) => lastActivity(ctx, b).localeCompare(lastActivity(ctx, a)))
      .map((c) => conversationShape(ctx, c)),
  }));

  router.get('/api/v1/conversations/:id', (ctx) => {
    const conv = memberConversation(ctx, intParam(ctx.params.id, 'id'));
    conv.seen[ctx.user.id] = 1;
    return ok('Conversation', {
      members_id: conv.members.slice(),
      messages: chat.visibleMessages(conv, ctx.user).map((m) => chat.messageShape(m, conv)),
    });
  });

  router.post('/api/v1/conversations/message/send', (ctx) => {
    const { cid, message } = ctx.body;
    const errors = {};
    if (typeof cid !== 'string' || cid === '') errors.cid = ['The cid field is required.'];
    if (typeof message !== 'string' || message === '') errors.message = ['The message field is required.'];
    else if (message.length > 10000) errors.message = ['The message may not be longer than 10000 characters.'];
    if (Object.keys(errors).length) throw new HttpError(422, Object.values(errors)[0][0], { errors });
    const conv = memberConversation(ctx, intParam(cid, 'cid'));
    const m = chat.postMessage(conv, ctx.user, message);
    for (const member of conv.members) {
      if (member !== ctx.user.id) notifyMember(member, conv, ctx.user, message);
    }
    return ok('Message sent', { message: chat.messageShape(m, conv), members_id: conv.members.slice(), receivers_id: conv.members.slice() });
  });

  router.delete('/api/v1/conversations/message/delete', (ctx) => {
    const type = ctx.query.get('delete_type');
    const id = intParam(ctx.query.get('message_id') || '', 'message_id');
    if (type !== '1' && type !== '2') {
      throw new HttpError(422, 'The delete type must be 1 (for everyone) or 2 (for you).', { errors: { delete_type: ['The delete type must be 1 or 2.'] } });
    }
    const found = store.findMessage(id);
    if (!found || !found.conversation.members.includes(ctx.user.id)) throw new HttpError(404, 'Message not found');
    const { conversation: conv, message: m } = found;
    if (type === '1') {
      if (m.created_by !== ctx.user.id) throw new HttpError(403, 'Only the sender can remove a message for everyone');
      m.deleted_for_all = true;
    } else if (!m.deleted_for.includes(ctx.user.id)) {
      m.deleted_for.push(ctx.user.id);
    }
    m.updated_at = new Date().toISOString();
    return ok(type === '1' ? 'Message removed for everyone' : 'Message removed for you', { message: chat.messageShape(m, conv) });
  });

  // Not used by the member client: lets a developer start a conversation and see "new-chat" arrive.
  router.post('/api/v1/conversations/create', (ctx) => {
    const other = /^[0-9]{1,9}$/.test(String(ctx.body.user_id)) ? store.user(Number(ctx.body.user_id)) : null;
    if (!other || other.id === ctx.user.id) {
      throw new HttpError(422, 'The user id must name another member.', { errors: { user_id: ['The user id must name another member.'] } });
    }
    const serviceId = /^[0-9]{1,9}$/.test(String(ctx.body.service_id)) ? Number(ctx.body.service_id) : null;
    const propertyId = /^[0-9]{1,9}$/.test(String(ctx.body.property_id)) ? Number(ctx.body.property_id) : null;
    if (serviceId !== null && !store.service(serviceId)) throw new HttpError(404, 'Service not found');
    if (propertyId !== null && !store.property(propertyId)) throw new HttpError(404, 'Property not found');
    const now = new Date().toISOString();
    const conv = {
      id: store.newId('conversation'), created_by: ctx.user.id, members: [ctx.user.id, other.id],
      service_id: serviceId, property_id: propertyId, agent_id: other.id, created_at: now, seen: {}, messages: [],
    };
    store.conversations.push(conv);
    if (typeof ctx.body.message === 'string' && ctx.body.message !== '') chat.postMessage(conv, ctx.user, ctx.body.message);
    chat.deliver(conv.members, 'new-chat', { conversation_id: conv.id });
    return ok('Conversation created', { conversation: conversationShape(ctx, conv) });
  });
}

module.exports = { register };
