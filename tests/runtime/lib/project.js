// Project files (.tsk) written byte by byte for the browser tests, with the
// studio's own animation plug-in as the main object and inserted objects.
'use strict';

const TYPE = { condition: 2, internet: 3, timer: 4, assign: 5, pause: 6, event: 7, audio: 8, output: 9,
  visible: 10, stop: 11, cursor: 12, background: 20, frames: 21, frameControl: 22, path: 23,
  pathControl: 24, border: 25 };

class Writer {
  constructor() { this.parts = []; }
  byte(v) { this.parts.push(Buffer.from([v & 0xFF])); return this; }
  word(v) { const b = Buffer.alloc(2); b.writeUInt16LE(v & 0xFFFF); this.parts.push(b); return this; }
  dword(v) { const b = Buffer.alloc(4); b.writeInt32LE(v | 0); this.parts.push(b); return this; }
  string(text) {
    const bytes = Buffer.from(text, 'utf8');
    if (bytes.length < 255) this.byte(bytes.length); else this.byte(0xFF).word(bytes.length);
    this.parts.push(bytes);
    return this;
  }
  buffer() { return Buffer.concat(this.parts); }
}

function colour([r, g, b]) { return r | (g << 8) | (b << 16); }

// The fields each action type adds to its record.
function actionFields(w, a) {
  switch (a.type) {
    case TYPE.condition: w.string(a.expression); w.dword(a.target === undefined ? -1 : a.target); break;
    case TYPE.internet: w.string(a.url); w.string(a.frame || '_self'); break;
    case TYPE.timer: w.dword(a.id); w.dword(a.tenths); break;
    case TYPE.assign: w.string(a.variable); w.dword(a.url ? 1 : 0); w.string(a.expression || ''); w.string(a.url || ''); break;
    case TYPE.pause: w.dword(a.tenths); break;
    case TYPE.event: w.dword(a.event); break;
    case TYPE.audio: w.dword(a.repeat ? 1 : 0); w.dword(a.stop ? 1 : 0); w.string(a.file); break;
    case TYPE.output: w.dword(0); w.dword(a.destination || 0); w.string(a.text); break;
    case TYPE.visible: w.dword(a.visible ? 1 : 0); break;
    case TYPE.stop: break;
    case TYPE.cursor: w.dword(a.cursor); break;
    case TYPE.background: w.dword(a.fit ? 1 : 0); w.dword(colour(a.colour)); w.string(a.image || ''); break;
    case TYPE.frames:
      w.dword(a.loops || 0); w.dword(a.duration); w.dword(1); w.dword(a.frames.length);
      for (const f of a.frames) { w.string(f.image); w.string(f.audio || ''); w.string(f.url || ''); }
      break;
    case TYPE.frameControl: case TYPE.pathControl: w.dword(a.command); w.dword(a.value || 0); w.dword(a.value || 100); break;
    case TYPE.path:
      w.dword(a.loops || 0); w.dword(a.duration); w.dword(a.fromLast ? 1 : 0); w.dword(a.pathType);
      if (a.pathType === 1) w.dword(a.steps);
      if (a.pathType === 2) { w.dword(a.vertical); w.dword(a.horizontal); w.dword(a.reverse ? 1 : 0); }
      if (a.pathType === 3) { w.dword(a.points.length); for (const [x, y] of a.points) { w.dword(x); w.dword(y); } }
      if (a.pathType === 4) { w.string(a.x); w.string(a.y); }
      break;
    case TYPE.border: w.dword(a.edges === undefined ? 15 : a.edges); w.dword(a.style); w.dword(colour(a.colour)); w.dword(a.width); break;
    default: throw new Error('unknown action type ' + a.type);
  }
}

// A graph: actions in list order after the start action (ids 1 ...); `next` and
// `target` are ids in that list; `first` the start action's next.
function writeGraph(w, graph) {
  const actions = graph ? graph.actions : [];
  w.dword(actions.length + 1);
  w.word(0xFFFF);
  w.byte(1).string('').dword(10).dword(10).dword(graph && graph.first !== undefined ? graph.first : -1).dword(0);
  actions.forEach((a, i) => {
    w.word(a.type);
    w.byte(1).string('').dword(10).dword(90 + 80 * i).dword(a.next === undefined ? -1 : a.next).dword(a.object || 0);
    actionFields(w, a);
  });
}

// A whole project: { name, width, height, variables: [names], inserted: [names],
// events: { 0: graph, ... } }.
function projectBytes(project) {
  const w = new Writer();
  w.string('').string('').string('').string('').string('*schema*').byte(1).string('').dword(0);
  const inserted = project.inserted || [];
  w.dword(inserted.length);
  for (const name of inserted) w.string(name).string('Tesk.ovix');
  // The animation object's own record: partial, frame duration, no frames, step
  // duration, no path, background, border.
  w.byte(1);
  w.dword(1).dword(100).dword(0).dword(500).dword(0).dword(colour([192, 192, 192])).dword(0).string('');
  w.dword(2).dword(0).dword(colour([150, 150, 150]));
  w.string(project.name).dword(0).dword(project.width).dword(project.height);
  const variables = project.variables || [];
  w.dword(variables.length);
  for (const v of variables) w.string(v).string('');
  for (let event = 0; event < 15; ++event) writeGraph(w, (project.events || {})[event]);
  return w.buffer();
}

// A chain of actions run one after the other from the start action.
function chain(...actions) {
  return { first: actions.length ? 1 : -1, actions: actions.map((a, i) => Object.assign({ next: i + 2 <= actions.length ? i + 2 : -1 }, a)) };
}

module.exports = { TYPE, projectBytes, chain };
